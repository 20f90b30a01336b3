#pragma once
// The physics module's record of one registered collider: the pose its cached box was
// made from, read again only when the collider was queued as changed.
#include <cstdint>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;
class SceneObject;

struct ColliderSlot {
    static constexpr uint32_t kNoSlot = ~uint32_t{0};
    Collider* collider = nullptr;
    const SceneObject* object = nullptr;  // the collider's object, which never changes
    uint64_t chainHash = 0;               // the parents the body was looked up along
    // The world pose the collider's cached box was made from.
    Vector3 poseCentre;
    Quaternion poseRotation;
    Vector3 poseScale;
    Vector3 poseSize;
    // The next slot of a collider on the same object (the first is kept by its Transform),
    // so a moved object finds its colliders without asking its components.
    uint32_t nextOnObject = kNoSlot;
    bool poseKnown = false;
    bool dirty = true;      // queued to be read again at the next pass
    bool bodyDirty = true;  // the nearest Body must be looked up again
    bool hasHolder = false;
};

}  // namespace engine
