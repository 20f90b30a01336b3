/*
 * Brings up a one-template scene in a chain of callbacks: start initialises the asset loader,
 * onLoaderReady asks for the template, and onLoaded reveals it. The overlay is lifted only at the
 * end of that chain, so a failure on the way leaves it showing.
 */
#include "core/CutSceneController.h"

#include "audio/SoundManager.h"
#include "engine/AssetLoader.h"
#include "engine/Describe.h"

void CutSceneController::describe(engine::Describe<CutSceneController>& d) {
    // Template (content/templates/) the scene shows.
    d.field("LevelAssetRef", &CutSceneController::LevelAssetRef);
    // The loading overlay, visible until the template is shown.
    d.field("fakeLoading", &CutSceneController::fakeLoading);
}

void CutSceneController::start() {
    // SoundManager outlives scene loads, so a pause in an earlier scene may have left the
    // environment, effects and train groups muted.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->GameResumeSoundSetting();
    else warn("finds no SoundManager; the game sounds are not restored");
    engine().service<engine::AssetLoader>().initialise([this] { onLoaderReady(); }, engine::Ref<engine::Component>(this));
}

void CutSceneController::onLoaderReady() {
    engine().service<engine::AssetLoader>().instantiate(
        LevelAssetRef, nullptr, [this](engine::SceneObject* instance) { onLoaded(instance); },
        engine::Ref<engine::Component>(this));
}

void CutSceneController::onLoaded(engine::SceneObject* instance) {
    // The loader has said why; the overlay stays up.
    if (!instance) return;
    // Shown before the overlay goes, so no empty scene appears between them.
    instance->setActive(true);
    engine::SceneObject* overlay = fakeLoading.get();
    if (!overlay) {
        warn("has no fakeLoading to hide");
        return;
    }
    overlay->setActive(false);
}

void CutSceneController::warn(const std::string& what) const {
    engine().log().warning("CutSceneController on '" + sceneObject().name() + "' " + what);
}
