/*
 * Asks the HUD for the activity-completed panel when an object with the player tag enters; nothing
 * here remembers an earlier entry, so each one asks again.
 */
#include "stations/ActivityCompletedTrigger.h"

#include "core/UIManager.h"
#include "engine/Collider.h"

void ActivityCompletedTrigger::onTriggerEnter(engine::Collider& other) {
    // Only the player's train counts.
    if (!other.sceneObject().hasTag(kPlayerTag)) return;
    UIManager* hud = UIManager::Instance.get();
    if (!hud) {
        engine().log().warning("ActivityCompletedTrigger on '" + sceneObject().name() + "' finds no UIManager");
        return;
    }
    hud->ActivityCompleted();
}
