#pragma once
// Axis-aligned box in world space: the cheap first test of the broad phase.
#include <algorithm>
#include <utility>

#include "engine/Vector3.h"

namespace engine {

struct Aabb {
    Vector3 min;
    Vector3 max;

    // Touching boxes count as overlapping, as they do in the narrow phase.
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool contains(const Vector3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    Vector3 centre() const { return (min + max) * 0.5f; }
    // Whether a ray along a unit direction meets the box within maxDistance (from inside too).
    bool rayHits(const Vector3& origin, const Vector3& dir, float maxDistance) const {
        float t0 = 0;
        float t1 = maxDistance;
        for (int i = 0; i < 3; ++i) {
            if (dir[i] == 0) {
                if (origin[i] < min[i] || origin[i] > max[i]) return false;
                continue;
            }
            float ta = (min[i] - origin[i]) / dir[i];
            float tb = (max[i] - origin[i]) / dir[i];
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        return true;
    }
    void grow(const Aabb& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
    }
};

}  // namespace engine
