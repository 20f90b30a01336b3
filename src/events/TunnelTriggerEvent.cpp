#include "events/TunnelTriggerEvent.h"

#include "core/TrainManager.h"
#include "engine/Collider.h"
#include "engine/Describe.h"

void TunnelTriggerEvent::onTriggerEnter(engine::Collider& other) { setTrainRain(other, false); }

void TunnelTriggerEvent::onTriggerExit(engine::Collider& other) { setTrainRain(other, true); }

void TunnelTriggerEvent::setTrainRain(engine::Collider& other, bool shown) {
    // Only the player's train; AI trains and passengers pass through.
    if (!other.sceneObject().hasTag("Player")) return;
    TrainManager* rig = other.sceneObject().componentInParent<TrainManager>();
    if (!rig) return;  // a collider outside a rig has no rain of its own
    // As built, an exit shows it even in a level whose rain never started.
    if (engine::SceneObject* rain = rig->Rain.get()) rain->setActive(shown);
}

void TunnelTriggerEvent::describe(engine::Describe<TunnelTriggerEvent>&) {}
