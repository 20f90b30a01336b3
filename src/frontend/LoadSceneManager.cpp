#include "frontend/LoadSceneManager.h"

#include <cmath>

#include "ads/admanager.h"
#include "engine/Describe.h"
#include "engine/Mathf.h"
#include "engine/SceneManager.h"

void LoadSceneManager::describe(engine::Describe<LoadSceneManager>& d) {
    // Filled bar (fill 0..1) and the spinner turned while the panel shows.
    d.field("filler_image", &LoadSceneManager::filler_image);
    d.field("rotateImage", &LoadSceneManager::rotateImage);
    // True once the bar may follow the load (1 s of real time after loading starts).
    d.field("Is_filling", &LoadSceneManager::Is_filling);
    // The percentage label, coloured by ColorTransition.
    d.field("progrees_text", &LoadSceneManager::progrees_text);
    d.field("Loading_text", &LoadSceneManager::Loading_text);
    d.field("ColorTransition", &LoadSceneManager::ColorTransition);
    // Speed of the label's colour cycle (cycles of 0..1 per second, back and forth).
    d.field("speed", &LoadSceneManager::speed);
    // Seconds; kept for scene data, nothing here reads them.
    d.field("savetime", &LoadSceneManager::savetime);
    d.field("duration", &LoadSceneManager::duration);
    // Show an interstitial before loading.
    d.field("showAd", &LoadSceneManager::showAd);
    // Scene to load; callers overwrite it before they show the panel.
    d.field("nextSceneName", &LoadSceneManager::nextSceneName);
}

void LoadSceneManager::onEnable() { startRoutine(LoadSequence()); }

engine::Routine LoadSceneManager::LoadSequence() {
    // 1. The interstitial (or a short pause) before the load begins.
    if (showAd) {
        if (admanager* ads = admanager::Instance.get()) ads->startRoutine(ads->showInstesrtitialAd());
        else engine().log().warning("LoadSceneManager on '" + sceneObject().name() + "' finds no admanager for its ad");
        co_await engine::WaitSeconds(1);
    } else {
        co_await engine::WaitSeconds(0.5);
    }
    // 2. The bar follows the load only after a moment.
    startRoutine(BarDelay());
    // 3. Load with activation held for a frame, then let it switch as soon as it is done.
    asyncLoad = engine().scenes().loadSceneAsync(nextSceneName);
    asyncLoad->allowSceneActivation = false;
    co_await engine::NextFrame();
    if (asyncLoad) asyncLoad->allowSceneActivation = true;
}

engine::Routine LoadSceneManager::BarDelay() {
    co_await engine::WaitRealSeconds(1);
    Is_filling = true;
}

void LoadSceneManager::update() {
    const float dt = engine().time().deltaTime();
    if (engine::Text* label = progrees_text.get(); label && label->sceneObject().activeInHierarchy())
        label->color = ColorTransition.evaluate(engine::Mathf::pingPong(static_cast<float>(engine().time().time()) * speed, 1));
    if (engine::Image* spinner = rotateImage.get())
        spinner->sceneObject().transform().rotate({0, 0, -kSpinDegreesPerSecond * dt});
    // The bar waits for the delay, and for a load to follow.
    if (!Is_filling || !asyncLoad) return;
    engine::Image* bar = filler_image.get();
    if (!bar) return;
    bar->setFillAmount(engine::Mathf::lerp(bar->fillAmount(), asyncLoad->progress() + kProgressLead, dt));
    if (engine::Text* label = progrees_text.get())
        label->setText(std::to_string(static_cast<int>(std::lround(bar->fillAmount() * 100))) + "%");
}
