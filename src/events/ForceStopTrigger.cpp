#include "events/ForceStopTrigger.h"

#include "engine/Collider.h"
#include "engine/Describe.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/StationStopTrigger.h"

void ForceStopTrigger::start() {
    if (!sceneObject().component<RailroadSystem::StationStopTrigger>()) return;
    engine().log().warning("ForceStopTrigger on '" + sceneObject().name() +
                           "' shares its object with a StationStopTrigger, which switches the object off "
                           "as the train enters: give the zone an object of its own");
}

void ForceStopTrigger::onTriggerEnter(engine::Collider& other) {
    // Only the player's train; AI trains and passengers pass through.
    if (!other.sceneObject().hasTag("Player")) return;
    auto* locomotive = other.sceneObject().componentInParent<RailroadSystem::SplineBasedLocomotive>();
    if (!locomotive) return;  // a wagon's collider: the locomotive's own collider does it
    locomotive->forceStop = true;
}

void ForceStopTrigger::describe(engine::Describe<ForceStopTrigger>&) {}
