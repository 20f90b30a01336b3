/*
 * Ties a camera rig's raindrop overlay to this component being enabled, using the isRaining flag
 * that RainManager sets on the player's train. RainManager switches the overlay of the current
 * camera itself when the rain changes.
 */
#include "events/RainDropScreenActivator.h"

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "engine/Describe.h"

void RainDropScreenActivator::describe(engine::Describe<RainDropScreenActivator>& d) {
    // This camera rig's raindrop overlay.
    d.field("rainDropScreen", &RainDropScreenActivator::rainDropScreen);
}

void RainDropScreenActivator::awake() {
    if (!rainDropScreen)
        engine().log().warning("RainDropScreenActivator on '" + sceneObject().name() + "' has no rainDropScreen");
}

void RainDropScreenActivator::onEnable() {
    engine::SceneObject* overlay = rainDropScreen.get();
    if (!overlay) return;
    GameManager* gm = GameManager::Instance.get();
    TrainManager* train = gm ? gm->train.get() : nullptr;
    if (!train || !train->isRaining) return;  // no train yet, or dry
    overlay->setActive(true);
}

// Hides without asking about the rain; the next onEnable decides afresh.
void RainDropScreenActivator::onDisable() {
    if (engine::SceneObject* overlay = rainDropScreen.get()) overlay->setActive(false);
}
