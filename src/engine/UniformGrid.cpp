/*
 * Files colliders under the columns their bounds touch and finds those columns again for box
 * queries and rays. A position becomes a column index, the column's tile comes from a hash table,
 * and the tile's start offsets mark out that column's entries. Inserting creates tiles and widens
 * the extent; removing does neither, and rays are clipped to that extent. Box look-ups and ray
 * steps share a one-tile cache, which clearing must reset.
 */
#include "engine/UniformGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Prefetch.h"

namespace engine {

namespace {

// Columns far out clamp to the border ones, which only costs the broad phase precision.
constexpr int kColumnLimit = 1 << 30;

}  // namespace

// Default-constructed ranges have hi below lo and count as empty. The sides are widened before
// multiplying because clamped columns can span about 2^31 per axis.
long long UniformGrid::CellRange::count() const {
    if (hi[0] < lo[0] || hi[1] < lo[1]) return 0;
    return (static_cast<long long>(hi[0]) - lo[0] + 1) * (static_cast<long long>(hi[1]) - lo[1] + 1);
}

UniformGrid::UniformGrid(float cellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize) {}

// Arithmetic shifts: negative columns floor into negative tiles.
uint64_t UniformGrid::tileKey(int x, int z) {
    // Each half goes through uint32_t so a negative z cannot spread its sign bits over x: column
    // (-1, 9) is tile (-1, 1), key 0xFFFFFFFF00000001.
    return (static_cast<uint64_t>(static_cast<uint32_t>(x >> kTileShift)) << 32) |
           static_cast<uint32_t>(z >> kTileShift);
}
int UniformGrid::tileX(uint64_t k) { return static_cast<int>(static_cast<uint32_t>(k >> 32)); }
int UniformGrid::tileZ(uint64_t k) { return static_cast<int>(static_cast<uint32_t>(k)); }

int UniformGrid::cellIndex(float v) const {
    const float f = std::floor(v * inverse_);
    // Limits are tested before the cast, since converting an out-of-range float to int is
    // undefined. The negated comparison is what catches NaN.
    if (!(f >= static_cast<float>(-kColumnLimit))) return -kColumnLimit;  // also NaN
    if (f > static_cast<float>(kColumnLimit)) return kColumnLimit;
    return static_cast<int>(f);
}

UniformGrid::CellRange UniformGrid::cellsOf(const Aabb& box) const {
    CellRange r;
    r.lo[0] = cellIndex(box.min.x);
    r.hi[0] = cellIndex(box.max.x);
    r.lo[1] = cellIndex(box.min.z);
    r.hi[1] = cellIndex(box.max.z);
    return r;
}

namespace {
size_t slotOf(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9e3779b97f4a7c15ull) >> 40) & mask; }
}  // namespace

UniformGrid::Tile* UniformGrid::lookUp(uint64_t key) const {
    if (table_.empty()) return nullptr;
    const size_t mask = table_.size() - 1;
    // The probe ends at the key or at a free slot; the half-full limit guarantees a free one.
    // Tiles are never taken out singly, so no gap can cut a probe chain.
    for (size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        Tile* t = table_[i];
        if (!t || t->key == key) return t;
    }
}

// The size must be a power of two, because the mask replaces a modulo.
void UniformGrid::rehash(size_t size) {
    table_.assign(size, nullptr);
    const size_t mask = size - 1;
    for (const auto& t : tiles_) {
        size_t i = slotOf(t->key, mask);
        while (table_[i]) i = (i + 1) & mask;
        table_[i] = t.get();
    }
}

UniformGrid::Tile* UniformGrid::tileOf(int x, int z) const {
    const uint64_t k = tileKey(x, z);
    // The pointer test matters because key 0 is a real tile, the one at the origin. Misses are not
    // cached, so a tile added later is found.
    if (lastTile_ && lastKey_ == k) return lastTile_;
    Tile* t = lookUp(k);
    if (!t) return nullptr;
    lastKey_ = k;
    lastTile_ = t;
    return t;
}

UniformGrid::Tile& UniformGrid::tileOrAdd(int x, int z) {
    if (Tile* t = tileOf(x, z)) return *t;
    auto tile = std::make_unique<Tile>();
    tile->key = tileKey(x, z);
    tiles_.push_back(std::move(tile));
    // The new tile is already counted and in tiles_, so a rehash files it too. The first tile
    // makes 64 slots; the 33rd (66 > 64) doubles them to 128.
    if (tiles_.size() * 2 > table_.size()) {
        rehash(std::max<size_t>(64, table_.size() * 2));
    } else {
        const size_t mask = table_.size() - 1;
        size_t i = slotOf(tiles_.back()->key, mask);
        while (table_[i]) i = (i + 1) & mask;
        table_[i] = tiles_.back().get();
    }
    lastKey_ = tiles_.back()->key;
    lastTile_ = tiles_.back().get();
    return *lastTile_;
}

uint32_t UniformGrid::localityKey(const Aabb& box) const {
    const int x = cellIndex(box.min.x), z = cellIndex(box.min.z);
    // 13 bits per tile axis plus 6 for the column fill the 32 bits; tiles 8192 apart on an axis
    // wrap to the same value.
    const uint32_t tx = static_cast<uint32_t>(x >> kTileShift) & 0x1fff, tz = static_cast<uint32_t>(z >> kTileShift) & 0x1fff;
    return (tx << 13 | tz) << (kTileShift * 2) | static_cast<uint32_t>(cellInTile(x, z));
}

void UniformGrid::prefetch(const Aabb& box) const {
    const CellRange q = cellsOf(box);
    if (q.count() > 4) return;
    for (int x = q.lo[0]; x <= q.hi[0]; ++x)
        for (int z = q.lo[1]; z <= q.hi[1]; ++z) {
            const Tile* t = lookUp(tileKey(x, z));  // not through the queries' one-tile cache
            if (!t) continue;
            const Cell c = t->cell(cellInTile(x, z));
            if (c.empty()) continue;
            prefetchTwoLines(c.data());
        }
}

void UniformGrid::insert(Collider* c, const Aabb& bounds, const CellRange& r) {
    if (r.count() == 0) return;
    const Entry e{bounds, c};
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int z = r.lo[1]; z <= r.hi[1]; ++z) {
            Tile& t = tileOrAdd(x, z);
            const int i = cellInTile(x, z);
            // Appends at the end of column i, then moves every later column's start up by one: an
            // insert into column 5 raises start[6] to start[64].
            t.entries.insert(t.entries.begin() + t.start[i + 1], e);
            for (int k = i + 1; k <= kTileCells; ++k) ++t.start[k];
        }
    if (!hasExtent_) {
        extent_ = r;
        hasExtent_ = true;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        extent_.lo[i] = std::min(extent_.lo[i], r.lo[i]);
        extent_.hi[i] = std::max(extent_.hi[i], r.hi[i]);
    }
}

// The range must be the one the collider was inserted with; columns outside it would keep their
// entry. Emptied tiles and the extent stay as they are.
void UniformGrid::remove(Collider* c, const CellRange& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int z = r.lo[1]; z <= r.hi[1]; ++z) {
            Tile* t = tileOf(x, z);
            if (!t) continue;
            const int i = cellInTile(x, z);
            const auto begin = t->entries.begin() + t->start[i], end = t->entries.begin() + t->start[i + 1];
            auto pos = std::find_if(begin, end, [c](const Entry& e) { return e.collider == c; });
            if (pos == end) continue;
            t->entries.erase(pos);
            for (int k = i + 1; k <= kTileCells; ++k) --t->start[k];
        }
}

void UniformGrid::clear() {
    tiles_.clear();
    table_.clear();
    // The cached tile was just freed; a null pointer also makes the stale lastKey_ harmless.
    lastTile_ = nullptr;
    hasExtent_ = false;
    extent_ = {};
}

bool UniformGrid::startRay(const Vector3& origin, const Vector3& dir, float maxDistance, RayWalk& w) const {
    if (!hasExtent_) return false;
    const float o[2] = {origin.x, origin.z};
    const float d[2] = {dir.x, dir.z};
    // Clip the ray to the columns that ever held entries.
    float t0 = 0;
    // Each axis narrows the span t0 to t1. With 8-unit columns 0 to 3, a ray from x = -16 along +x
    // enters at 16 and leaves at 48; a maxDistance of 10 rejects it.
    float t1 = maxDistance;
    for (int i = 0; i < 2; ++i) {
        const float lo = static_cast<float>(extent_.lo[i]) * cellSize_;
        const float hi = static_cast<float>(extent_.hi[i] + 1) * cellSize_;
        // A ray parallel to this axis's borders never crosses them, so it is either inside for its
        // whole length or misses.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo || o[i] > hi) return false;
            continue;
        }
        float ta = (lo - o[i]) / d[i];
        float tb = (hi - o[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    const float inf = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 2; ++i) {
        const float p = o[i] + d[i] * t0;
        // A ray entering through the high border lands one column too far: at x = 32 with 8-unit
        // columns the index is 4, clamped to 3. Rounding is caught the same way.
        w.cell[i] = std::clamp(cellIndex(p), extent_.lo[i], extent_.hi[i]);
        if (d[i] > 1e-12f) {
            w.step[i] = 1;
            w.next[i] = t0 + (static_cast<float>(w.cell[i] + 1) * cellSize_ - p) / d[i];
            w.delta[i] = cellSize_ / d[i];
        } else if (d[i] < -1e-12f) {
            w.step[i] = -1;
            w.next[i] = t0 + (static_cast<float>(w.cell[i]) * cellSize_ - p) / d[i];
            w.delta[i] = -cellSize_ / d[i];
        } else {
            w.step[i] = 0;
            // An infinite crossing distance keeps advanceRay from choosing this axis while the
            // other one still moves.
            w.next[i] = inf;
            w.delta[i] = inf;
        }
    }
    w.t = t0;
    w.end = t1;
    return true;
}

// Steps over the nearer column border; on a tie x goes first and z follows at the same distance.
// Steps never change sign, so a ray that leaves the extent cannot come back and the walk ends.
bool UniformGrid::advanceRay(RayWalk& w) const {
    const int axis = w.next[1] < w.next[0] ? 1 : 0;
    if (w.next[axis] > w.end) return false;
    w.t = w.next[axis];
    w.cell[axis] += w.step[axis];
    w.next[axis] += w.delta[axis];
    return w.cell[axis] >= extent_.lo[axis] && w.cell[axis] <= extent_.hi[axis];
}

}  // namespace engine
