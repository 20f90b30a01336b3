#pragma once
// The dense, per-frame record of one registered collider: enough to tell, frame after
// frame, that a collider has not moved while touching its object as little as possible
// (one line of the collider, two of its object, and this array read in order).
#include <cstdint>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;
class SceneObject;

struct ColliderSlot {
    Collider* collider = nullptr;
    const SceneObject* object = nullptr;  // the collider's object, which never changes
    uint64_t chainHash = 0;               // the parents the body was looked up along
    // The world pose the collider's cached box was made from.
    Vector3 poseCentre;
    Quaternion poseRotation;
    Vector3 poseScale;
    Vector3 poseSize;
    bool poseKnown = false;
    bool bodyDirty = true;  // the nearest Body must be looked up again
    bool hasHolder = false;
};

}  // namespace engine
