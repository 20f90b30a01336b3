#pragma once
// One overlapping pair of colliders, from the frame it entered until it exits.
#include <cstdint>

#include "engine/Ref.h"

namespace engine {

class Collider;
class SceneObject;

struct TriggerContact {
    uint64_t key = 0;        // lower serial in the high half, higher serial in the low half
    Collider* a = nullptr;   // lower serial; valid while the contact exists (a collider
    Collider* b = nullptr;   // that leaves the physics module ends its contacts first)
    // The objects carrying each side's Body when that is an ancestor of the collider, as
    // they were at the enter: they hear the exit even if the Body has gone since.
    Ref<SceneObject> holderA;
    Ref<SceneObject> holderB;
    uint32_t epochA = 0;     // each side's disable count at the enter
    uint32_t epochB = 0;
    bool entered = false;    // its enter has begun going out
};

inline uint64_t pairKey(uint32_t serialA, uint32_t serialB) {
    if (serialA > serialB) {
        uint32_t t = serialA;
        serialA = serialB;
        serialB = t;
    }
    return (static_cast<uint64_t>(serialA) << 32) | serialB;
}

}  // namespace engine
