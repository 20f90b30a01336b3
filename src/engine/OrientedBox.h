#pragma once
// A box in world space with its own axes: the shape every collider has once its
// object's position, rotation and lossy scale are applied.
#include <optional>

#include "engine/Aabb.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

struct OrientedBox {
    Vector3 centre;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // unit, orthogonal
    Vector3 halfExtents;                                                      // >= 0 along each axis

    // A box of `size` around `centre`, turned by `rotation`; negative sizes read as positive.
    static OrientedBox fromPose(const Vector3& centre, const Quaternion& rotation, const Vector3& size);

    Aabb bounds() const;
    // False when a coordinate is NaN or infinite: such a box takes part in nothing.
    bool finite() const;
    bool contains(const Vector3& p) const;
    // Separating-axis test over the 15 candidate axes; touching boxes overlap.
    bool overlaps(const OrientedBox& other) const;

    struct RayHit {
        float distance;
        Vector3 normal;  // the face the ray came in through, pointing out of the box
    };
    // Slab test along a unit direction. A ray that starts inside the box does not hit it.
    std::optional<RayHit> raycast(const Vector3& origin, const Vector3& unitDirection, float maxDistance) const;
};

}  // namespace engine
