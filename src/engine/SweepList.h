#pragma once
// Sort-and-sweep over the colliders of moving bodies. The list stays sorted along the
// axis the bodies spread most, so from one frame to the next the re-sort is nearly free.
// Each entry carries a copy of its collider's bounds: sorting and sweeping then read one
// compact array instead of chasing every collider.
#include <cstddef>
#include <cstdint>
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
    // As the last update (or the adding) found them.
    const Aabb& boundsAt(size_t i) const { return items_[i].bounds; }
    bool usableAt(size_t i) const { return items_[i].usable; }

    // Takes the colliders' current bounds and re-sorts.
    void update();
    // Appends every pair of usable colliders, at least one of them a trigger, whose bounds
    // overlapped at the last update.
    void collectOverlaps(std::vector<std::pair<Collider*, Collider*>>& out) const;

private:
    struct Item {
        Aabb bounds;
        Collider* collider;
        bool usable;
        bool trigger;
    };

    std::vector<Item> items_;
    // For each position, the first usable trigger at or after it: two solids never make a
    // pair, so a solid's sweep jumps from trigger to trigger.
    std::vector<uint32_t> nextTrigger_;
    int axis_ = 0;
    size_t appended_ = 0;  // added since the last sort, still at the end
};

}  // namespace engine
