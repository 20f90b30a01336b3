#pragma once
// The dense, per-frame record of one registered collider: enough to tell, frame after
// frame, that a collider has not changed while touching as little as possible (this
// array in order and one line of the collider; the object only when its transform
// reported a change).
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
    // The collider's center and size as last read: its fields are plain data, so the one
    // thing every pass reads of every collider is whether these two changed.
    Vector3 shapeCentre;
    Vector3 shapeSize;
    bool poseKnown = false;
    bool dirty = true;      // queued to be read again at the next pass
    bool bodyDirty = true;  // the nearest Body must be looked up again
    bool hasHolder = false;
};

}  // namespace engine
