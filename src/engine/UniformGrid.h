#pragma once
// Uniform grid of square columns over the ground plane (x and z; height is left to the
// box tests): the broad phase for colliders that do not move every frame. An entry is
// filed in every column its bounds touch, with a copy of the bounds, so a query rejects
// most neighbours without touching their colliders.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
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
    };
    using Cell = std::span<const Entry>;

    explicit UniformGrid(float cellSize);
    UniformGrid(UniformGrid&&) = default;
    UniformGrid& operator=(UniformGrid&&) = default;

    float cellSize() const { return cellSize_; }
    CellRange cellsOf(const Aabb& box) const;
    void insert(Collider* c, const Aabb& bounds, const CellRange& r);
    void remove(Collider* c, const CellRange& r);
    void clear();

    // Orders queries so that those reading the same memory come together: the same tile,
    // then the same column. Far-apart tiles may share a key, which only costs locality.
    uint32_t localityKey(const Aabb& box) const;

    // Asks for the memory a query of this box will read first (a hint; changes nothing).
    void prefetch(const Aabb& box) const;

    // Every entry whose bounds overlap the box, once each.
    template <class F>
    void forEachOverlapping(const Aabb& box, F&& visit) const {
        const CellRange q = cellsOf(box);
        const bool single = q.lo[0] == q.hi[0] && q.lo[1] == q.hi[1];
        auto visitCell = [&](int x, int z, Cell cell) {
            for (const Entry& e : cell) {
                if (!e.bounds.overlaps(box)) continue;
                // An entry spanning several columns is met in each shared one; only the
                // first shared column reports it.
                if (!single && (x != std::max(cellIndex(e.bounds.min.x), q.lo[0]) ||
                                z != std::max(cellIndex(e.bounds.min.z), q.lo[1])))
                    continue;
                visit(e.collider);
            }
        };
        if (q.count() > static_cast<long long>(tiles_.size()) * kTileCells) {
            // A query wider than the occupied tiles: walking what exists is cheaper.
            for (const auto& tile : tiles_) {
                const int tx = tileX(tile->key) * kTileSide, tz = tileZ(tile->key) * kTileSide;
                if (tx + kTileSide <= q.lo[0] || tx > q.hi[0] || tz + kTileSide <= q.lo[1] || tz > q.hi[1]) continue;
                for (int i = 0; i < kTileCells; ++i) {
                    const int x = tx + (i >> kTileShift), z = tz + (i & (kTileSide - 1));
                    if (x >= q.lo[0] && x <= q.hi[0] && z >= q.lo[1] && z <= q.hi[1]) visitCell(x, z, tile->cell(i));
                }
            }
            return;
        }
        for (int x = q.lo[0]; x <= q.hi[0]; ++x)
            for (int z = q.lo[1]; z <= q.hi[1]; ++z)
                if (const Tile* t = tileOf(x, z)) visitCell(x, z, t->cell(cellInTile(x, z)));
    }

    // The columns a ray passes through, nearest first: visit(cell, distanceWhereTheRayEntersIt)
    // returns false to stop. Only the region that ever held entries is walked; an entry
    // spanning several columns may be met more than once.
    template <class F>
    void forEachAlongRay(const Vector3& origin, const Vector3& unitDirection, float maxDistance, F&& visit) const {
        RayWalk w;
        if (!startRay(origin, unitDirection, maxDistance, w)) return;
        for (;;) {
            if (const Tile* t = tileOf(w.cell[0], w.cell[1]);
                t && !visit(t->cell(cellInTile(w.cell[0], w.cell[1])), w.t))
                return;
            if (!advanceRay(w)) return;
        }
    }

private:
    // Columns are kept in square tiles, each one block of memory: neighbouring columns
    // share it, so queries grouped by tile (see localityKey) read each block once, and the
    // table of tiles is small enough to stay in cache.
    static constexpr int kTileShift = 3;
    static constexpr int kTileSide = 1 << kTileShift;
    static constexpr int kTileCells = kTileSide * kTileSide;
    struct Tile {
        uint64_t key = 0;
        // The entries of all its columns in one array, column after column (x-major:
        // column (x << kTileShift) | z within the tile); column i is [start[i], start[i + 1]).
        std::vector<Entry> entries;
        uint32_t start[kTileCells + 1] = {};
        Cell cell(int i) const { return Cell(entries.data() + start[i], start[i + 1] - start[i]); }
    };
    struct RayWalk {
        int cell[2];
        int step[2];
        float next[2];
        float delta[2];
        float t;
        float end;
    };
    static uint64_t tileKey(int x, int z);
    static int tileX(uint64_t key);
    static int tileZ(uint64_t key);
    static int cellInTile(int x, int z) { return ((x & (kTileSide - 1)) << kTileShift) | (z & (kTileSide - 1)); }
    int cellIndex(float v) const;
    Tile* tileOf(int x, int z) const;
    Tile* lookUp(uint64_t key) const;
    void rehash(size_t size);
    Tile& tileOrAdd(int x, int z);
    bool startRay(const Vector3& origin, const Vector3& dir, float maxDistance, RayWalk& w) const;
    bool advanceRay(RayWalk& w) const;

    float cellSize_;
    float inverse_;
    // Tiles are kept once made (an emptied one costs a few hundred bytes) and found through
    // a small open-addressing table, which stays in cache.
    std::vector<std::unique_ptr<Tile>> tiles_;
    std::vector<Tile*> table_;  // power-of-two size, at most half full; null = free
    // The tile of the last look-up: a query's columns nearly always share one.
    mutable uint64_t lastKey_ = 0;
    mutable Tile* lastTile_ = nullptr;
    CellRange extent_;  // every column that ever held an entry (grows only)
    bool hasExtent_ = false;
};

}  // namespace engine
