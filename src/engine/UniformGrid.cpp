#include "engine/UniformGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Columns far out clamp to the border ones, which only costs the broad phase precision.
constexpr int kColumnLimit = 1 << 30;

uint64_t mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

}  // namespace

long long UniformGrid::CellRange::count() const {
    if (hi[0] < lo[0] || hi[1] < lo[1]) return 0;
    return (static_cast<long long>(hi[0]) - lo[0] + 1) * (static_cast<long long>(hi[1]) - lo[1] + 1);
}

UniformGrid::UniformGrid(float cellSize) : cellSize_(cellSize), inverse_(1.0f / cellSize), slots_(64) {}

uint64_t UniformGrid::key(int x, int z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}
int UniformGrid::columnX(uint64_t k) { return static_cast<int>(static_cast<uint32_t>(k >> 32)); }
int UniformGrid::columnZ(uint64_t k) { return static_cast<int>(static_cast<uint32_t>(k)); }

int UniformGrid::cellIndex(float v) const {
    const float f = std::floor(v * inverse_);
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

const UniformGrid::Cell* UniformGrid::find(int x, int z) const {
    const uint64_t k = key(x, z);
    const size_t mask = slots_.size() - 1;
    for (size_t i = mix(k) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (!s.used) return nullptr;
        if (s.key == k) return &s.entries;
    }
}

UniformGrid::Cell& UniformGrid::findOrAdd(int x, int z) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const uint64_t k = key(x, z);
    const size_t mask = slots_.size() - 1;
    size_t i = mix(k) & mask;
    for (; slots_[i].used; i = (i + 1) & mask)
        if (slots_[i].key == k) return slots_[i].entries;
    slots_[i].used = true;
    slots_[i].key = k;
    ++used_;
    return slots_[i].entries;
}

void UniformGrid::grow() {
    // Emptied columns are dropped here; the table doubles only if the rest still need it.
    size_t live = 0;
    for (const Slot& s : slots_)
        if (s.used && !s.entries.empty()) ++live;
    size_t size = 64;
    while ((live + 1) * 2 > size / 2) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    used_ = 0;
    const size_t mask = slots_.size() - 1;
    for (Slot& s : old) {
        if (!s.used || s.entries.empty()) continue;
        size_t i = mix(s.key) & mask;
        while (slots_[i].used) i = (i + 1) & mask;
        slots_[i].used = true;
        slots_[i].key = s.key;
        slots_[i].entries = std::move(s.entries);
        ++used_;
    }
}

void UniformGrid::insert(Collider* c, const Aabb& bounds, const CellRange& r) {
    if (r.count() == 0) return;
    const Entry e{bounds, c, {r.lo[0], r.lo[1]}};
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int z = r.lo[1]; z <= r.hi[1]; ++z) findOrAdd(x, z).push_back(e);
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

void UniformGrid::remove(Collider* c, const CellRange& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int z = r.lo[1]; z <= r.hi[1]; ++z) {
            Cell* cell = const_cast<Cell*>(find(x, z));
            if (!cell) continue;
            auto pos = std::find_if(cell->begin(), cell->end(), [c](const Entry& e) { return e.collider == c; });
            if (pos == cell->end()) continue;
            *pos = cell->back();
            cell->pop_back();
        }
}

void UniformGrid::clear() {
    slots_.assign(64, Slot{});
    used_ = 0;
    hasExtent_ = false;
    extent_ = {};
}

bool UniformGrid::startRay(const Vector3& origin, const Vector3& dir, float maxDistance, RayWalk& w) const {
    if (!hasExtent_) return false;
    const float o[2] = {origin.x, origin.z};
    const float d[2] = {dir.x, dir.z};
    // Clip the ray to the columns that ever held entries.
    float t0 = 0;
    float t1 = maxDistance;
    for (int i = 0; i < 2; ++i) {
        const float lo = static_cast<float>(extent_.lo[i]) * cellSize_;
        const float hi = static_cast<float>(extent_.hi[i] + 1) * cellSize_;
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
            w.next[i] = inf;
            w.delta[i] = inf;
        }
    }
    w.t = t0;
    w.end = t1;
    return true;
}

bool UniformGrid::advanceRay(RayWalk& w) const {
    const int axis = w.next[1] < w.next[0] ? 1 : 0;
    if (w.next[axis] > w.end) return false;
    w.t = w.next[axis];
    w.cell[axis] += w.step[axis];
    w.next[axis] += w.delta[axis];
    return w.cell[axis] >= extent_.lo[axis] && w.cell[axis] <= extent_.hi[axis];
}

}  // namespace engine
