/*
 * Checks the loading panel from activation to the new scene: which scene it loads, how long it
 * waits first, and how its bar and percentage follow the load. The fixture builds a world with the
 * engine and frontend components registered and the test content as its source. Panels made in
 * code are created inactive, filled in and then activated, because activation starts the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/admanager.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineRegistration.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/FrontendRegistration.h"
#include "frontend/LoadSceneManager.h"
#include "support/World.h"

using testing_support::World;

namespace {

engine::ComponentRegistry frontendRegistry() {
    engine::ComponentRegistry r;
    engine::registerEngine(r);
    registerFrontend(r);
    return r;
}

class CountingAds : public admanager {
public:
    int interstitials = 0;
    // Finishes without waiting, so any delay measured in a test is the panel's own. The co_return
    // is what makes this a coroutine.
    engine::Routine showInstesrtitialAd() override {
        ++interstitials;
        co_return;
    }
};

struct LoadingPanel : ::testing::Test {
    // The world's options hold a pointer to this registry. Declared first, it is built before the
    // world and destroyed after it.
    engine::ComponentRegistry registry = frontendRegistry();  // outlives the world
    World w{options()};

    engine::EngineOptions options() {
        engine::EngineOptions o = World::defaultOptions();
        o.contentDir = TRAINSIM_TEST_CONTENT;
        o.registry = &registry;
        return o;
    }
    void loadMenu() { ASSERT_TRUE(w->scenes().loadScene("Menu")) << w->scenes().lastError().message(); }
    // The panel sits inactive in the menu, so the search has to include inactive objects.
    LoadSceneManager* panel() { return w->findObjectOfType<LoadSceneManager>(true); }
    std::string activeScene() {
        engine::Scene* s = w->scenes().activeScene();
        return s ? s->name : std::string();
    }
    // Game seconds from now until the condition holds (-1 when it does not within the limit).
    double secondsUntil(const std::function<bool()>& cond, double limit) {
        // Counts game time and steps at least once per failed check, so a condition that already
        // holds gives 0. Callers test for a result of at least 0 to tell success from -1.
        const double start = w->time().time();
        while (!cond()) {
            if (w->time().time() - start > limit) return -1;
            w.step();
        }
        return w->time().time() - start;
    }
};

}  // namespace

TEST_F(LoadingPanel, ActivatingThePanelLoadsTheSceneTheCallerNamedNotThePresetOne) {
    loadMenu();
    LoadSceneManager* p = panel();
    ASSERT_NE(p, nullptr);
    p->nextSceneName = "Next";
    p->sceneObject().setActive(true);
    EXPECT_GE(secondsUntil([&] { return activeScene() == "Next"; }, 5), 0);
    EXPECT_NE(w->findObjectByDataId("nextLabel"), nullptr);
    EXPECT_EQ(w->findObjectByDataId("menuLabel"), nullptr);
}

TEST_F(LoadingPanel, TheLoadStartsHalfASecondAfterActivationOrASecondAfterTheInterstitial) {
    for (bool showAd : {false, true}) {
        // A fresh world for each case, built from the same registry, so the second load does not
        // start from the first one's state.
        World local{options()};
        auto& ads = local->createObject("Ads").addComponent<CountingAds>();
        admanager::Instance.reset(&ads);
        engine::SceneObject& o = local->createObject("Panel");
        // Inactive before the component is added; otherwise the panel would start with showAd and
        // the scene name not yet set.
        o.setActive(false);
        auto& p = o.addComponent<LoadSceneManager>();
        p.showAd = showAd;
        p.nextSceneName = "Next";
        o.setActive(true);
        const double start = local->time().time();
        while (!p.asyncLoad && local->time().time() - start < 3) local.step();
        ASSERT_NE(p.asyncLoad, nullptr) << "showAd " << showAd;
        // The tolerance is 0.025 s, enough for the load to be noticed a frame late but far less
        // than the half second between the cases.
        EXPECT_NEAR(local->time().time() - start, showAd ? 1.0 : 0.5, 1.5 / 60) << "showAd " << showAd;
        EXPECT_EQ(ads.interstitials, showAd ? 1 : 0);
    }
}

TEST_F(LoadingPanel, TheBarStaysStillForASecondOfRealTimeThenFollowsTheLoadAndShowsAPercentage) {
    engine::SceneObject& o = w->createObject("Panel");
    o.setActive(false);
    auto& p = o.addComponent<LoadSceneManager>();
    auto& bar = w->createObject("Bar", &o).addComponent<engine::Image>();
    auto& label = w->createObject("Percent", &o).addComponent<engine::Text>();
    bar.setFillAmount(0);
    p.filler_image.reset(&bar);
    p.progrees_text.reset(&label);
    p.nextSceneName = "Next";
    o.setActive(true);
    const double start = w->time().time();
    while (!p.asyncLoad) w.step();
    // A slow scene: the test keeps holding the activation the panel lets go of, so the
    // panel outlives the second it waits before the bar moves.
    auto heldStep = [&] {
        // Set again before each step, because the panel turns it back on and the scene would then
        // replace the panel.
        p.asyncLoad->allowSceneActivation = false;
        w.step();
    };
    const double loadStart = w->time().time();
    // Stops just short of the full second; the six held steps further down carry the time past it.
    while (w->time().time() - loadStart < 0.95) {
        heldStep();
        ASSERT_FLOAT_EQ(bar.fillAmount(), 0) << "at " << w->time().time() - start;
    }
    EXPECT_FALSE(p.Is_filling);
    for (int i = 0; i < 6; ++i) heldStep();
    EXPECT_TRUE(p.Is_filling);
    EXPECT_GT(bar.fillAmount(), 0);
    EXPECT_LE(bar.fillAmount(), 1);
    // The label rounds to the nearest whole percent: a fill of 0.45 reads "45%".
    EXPECT_EQ(label.text, std::to_string(static_cast<int>(std::lround(bar.fillAmount() * 100))) + "%");
}
