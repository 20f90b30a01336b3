#pragma once
// Uniform grid of square columns over the ground plane (x and z; height is left to the
// box tests): the broad phase for colliders that do not move every frame. An entry is
// filed in every column its bounds touch, with a copy of the bounds, so a query rejects
// most neighbours without touching their colliders.
#include <cstdint>
#include <vector>

#include "engine/Aabb.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;

class UniformGrid {
public:
    // Columns from lo to hi inclusive, along x ([0]) and z ([1]).
    struct CellRange {
        int lo[2] = {0, 0};
        int hi[2] = {-1, -1};
        long long count() const;
    };
    struct Entry {
        Aabb bounds;
        Collider* collider;
        int first[2];  // the lowest column of the entry's range, to report it only once
    };
    using Cell = std::vector<Entry>;

    explicit UniformGrid(float cellSize);

    float cellSize() const { return cellSize_; }
    CellRange cellsOf(const Aabb& box) const;
    void insert(Collider* c, const Aabb& bounds, const CellRange& r);
    void remove(Collider* c, const CellRange& r);
    void clear();

    // Every entry whose bounds overlap the box, once each.
    template <class F>
    void forEachOverlapping(const Aabb& box, F&& visit) const {
        const CellRange q = cellsOf(box);
        auto visitCell = [&](int x, int z, const Cell& cell) {
            for (const Entry& e : cell) {
                // An entry spanning several columns is met in each shared one; only the
                // first shared column reports it.
                if (x != (e.first[0] > q.lo[0] ? e.first[0] : q.lo[0])) continue;
                if (z != (e.first[1] > q.lo[1] ? e.first[1] : q.lo[1])) continue;
                if (e.bounds.overlaps(box)) visit(e.collider);
            }
        };
        if (q.count() > static_cast<long long>(used_)) {
            // A query wider than the occupied columns: walking what exists is cheaper.
            for (const Slot& s : slots_) {
                if (!s.used || s.entries.empty()) continue;
                const int x = columnX(s.key), z = columnZ(s.key);
                if (x >= q.lo[0] && x <= q.hi[0] && z >= q.lo[1] && z <= q.hi[1]) visitCell(x, z, s.entries);
            }
            return;
        }
        for (int x = q.lo[0]; x <= q.hi[0]; ++x)
            for (int z = q.lo[1]; z <= q.hi[1]; ++z)
                if (const Cell* cell = find(x, z)) visitCell(x, z, *cell);
    }

    // The columns a ray passes through, nearest first: visit(cell, distanceWhereTheRayEntersIt)
    // returns false to stop. Only the region that ever held entries is walked; an entry
    // spanning several columns may be met more than once.
    template <class F>
    void forEachAlongRay(const Vector3& origin, const Vector3& unitDirection, float maxDistance, F&& visit) const {
        RayWalk w;
        if (!startRay(origin, unitDirection, maxDistance, w)) return;
        for (;;) {
            if (const Cell* cell = find(w.cell[0], w.cell[1]); cell && !visit(*cell, w.t)) return;
            if (!advanceRay(w)) return;
        }
    }

private:
    struct Slot {
        uint64_t key = 0;
        bool used = false;
        Cell entries;
    };
    struct RayWalk {
        int cell[2];
        int step[2];
        float next[2];
        float delta[2];
        float t;
        float end;
    };
    static uint64_t key(int x, int z);
    static int columnX(uint64_t key);
    static int columnZ(uint64_t key);
    int cellIndex(float v) const;
    const Cell* find(int x, int z) const;
    Cell& findOrAdd(int x, int z);
    void grow();
    bool startRay(const Vector3& origin, const Vector3& dir, float maxDistance, RayWalk& w) const;
    bool advanceRay(RayWalk& w) const;

    float cellSize_;
    float inverse_;
    // Open addressing with linear probing; emptied columns keep their slot until the
    // table grows, so no removal ever has to repair a probe chain.
    std::vector<Slot> slots_;
    size_t used_ = 0;
    CellRange extent_;  // every column that ever held an entry (grows only)
    bool hasExtent_ = false;
};

}  // namespace engine
