#pragma once
// What the physics module keeps about one collider between frames: its world box as last
// seen, where the broad phase filed it, and which moving body it belongs to.
#include <cstddef>
#include <cstdint>

#include "engine/Aabb.h"
#include "engine/OrientedBox.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/UniformGrid.h"
#include "engine/Vector3.h"

namespace engine {

class SceneObject;

struct ColliderProxy {
    enum class Place : uint8_t { None, Grid, LargeList, BodyList };

    // Read every frame: first, so they share the collider's memory line with its
    // enabled flag, centre and size (see ColliderSlot for the rest of the per-frame state).
    bool usable = false;     // enabled, on an active object, with a finite box
    bool finiteBox = false;  // the cached box is known and has no NaN or infinity in it
    Place place = Place::None;

    bool registered = false;
    uint32_t serial = 0;        // registration order: the pair keys and delivery order
    size_t registryIndex = 0;   // index of its ColliderSlot in Physics

    // The object carrying the nearest Body (this collider's own or an ancestor); null for a
    // collider that does not move with a body. Only trusted right after a refresh.
    SceneObject* holder = nullptr;
    Ref<SceneObject> holderRef;  // the same, to notice the holder dying unseen

    OrientedBox box;
    Aabb bounds;
    UniformGrid::CellRange cells;

    uint64_t queryStamp = 0;    // the last ray cast that met this collider
    uint32_t enableEpoch = 0;   // counts disables, so a pair notices an off-and-on-again
    uint32_t contactCount = 0;  // current pairs this collider is part of
};

}  // namespace engine
