#pragma once
// Sort-and-sweep over the colliders of moving bodies. The list stays sorted along the
// axis the bodies spread most, so from one frame to the next the re-sort is nearly free.
// Each entry carries a copy of its collider's bounds: sorting and sweeping then read one
// compact array instead of chasing every collider.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Aabb.h"

namespace engine {

class Collider;

class SweepList {
public:
    void add(Collider* c);
    void remove(Collider* c);
    size_t size() const { return items_.size(); }
    Collider* at(size_t i) const { return items_[i].collider; }
    // As the last sort (or the adding) found them.
    const Aabb& boundsAt(size_t i) const { return items_[i].bounds; }

    // Takes the colliders' current bounds, re-sorts, then appends every pair of usable
    // colliders whose bounds overlap.
    void collectOverlaps(std::vector<std::pair<Collider*, Collider*>>& out);

private:
    struct Item {
        Aabb bounds;
        Collider* collider;
        bool usable;
    };
    void sort();

    std::vector<Item> items_;
    int axis_ = 0;
    size_t appended_ = 0;  // added since the last sort, still at the end
};

}  // namespace engine
