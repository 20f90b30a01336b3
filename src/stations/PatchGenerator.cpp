#include "stations/PatchGenerator.h"

#include "engine/Collider.h"

void PatchGenerator::onTriggerEnter(engine::Collider& other) {
    // The player test stays so scene events can hang behaviour on it later; nothing follows.
    if (!other.sceneObject().hasTag("Player")) return;
}
