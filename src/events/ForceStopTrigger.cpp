#include "events/ForceStopTrigger.h"

#include "engine/Collider.h"
#include "engine/Describe.h"
#include "railway/SplineBasedLocomotive.h"

void ForceStopTrigger::onTriggerEnter(engine::Collider& other) {
    // Only the player's train; AI trains and passengers pass through.
    if (!other.sceneObject().hasTag("Player")) return;
    auto* locomotive = other.sceneObject().componentInParent<RailroadSystem::SplineBasedLocomotive>();
    if (!locomotive) return;  // a wagon's collider: the locomotive's own collider does it
    locomotive->forceStop = true;
}

void ForceStopTrigger::describe(engine::Describe<ForceStopTrigger>&) {}
