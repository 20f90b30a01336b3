#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Prefetch.h"

namespace engine {

namespace {

constexpr float kDefaultCellSize = 10.0f;
constexpr float kMinCellSize = 0.1f;
// A static collider covering more cells than this is tested on its own against every
// body: filing a station-long trigger in thousands of cells would cost more.
constexpr long long kMaxCellsPerCollider = 512;

struct WorldPose {
    Vector3 centre;
    Quaternion rotation;
    Vector3 scale;
    uint64_t chainHash = 0;
};

uint64_t mixPointer(uint64_t h, const void* p) {
    uint64_t x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return h ^ x;
}

// One walk up the parents gives what Transform::transformPoint, rotation and lossyScale
// would, plus a fingerprint of the parents met (a re-parented collider may have changed
// body). Most colliders sit centred on a root object: that costs no arithmetic at all.
WorldPose worldPose(const Collider& c, const SceneObject& o) {
    const Transform& t = o.transform();
    WorldPose w;
    w.centre = c.center() == Vector3::zero()
                   ? t.localPosition()
                   : t.localPosition() + t.localRotation() * Vector3::scale(t.localScale(), c.center());
    w.rotation = t.localRotation();
    w.scale = t.localScale();
    w.chainHash = mixPointer(0, &o);
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        const Transform& pt = p->transform();
        w.centre = pt.localPosition() + pt.localRotation() * Vector3::scale(pt.localScale(), w.centre);
        w.rotation = pt.localRotation() * w.rotation;
        w.scale = Vector3::scale(pt.localScale(), w.scale);
        w.chainHash = mixPointer(w.chainHash, p);
    }
    return w;
}

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine), grid_(kDefaultCellSize) {}

Physics::~Physics() = default;

// --- registration -------------------------------------------------------------------

void Physics::addCollider(Collider& c) {
    ColliderProxy& p = c.proxy();
    if (p.registered) return;
    const uint32_t epoch = p.enableEpoch;
    p = ColliderProxy{};
    p.enableEpoch = epoch;
    p.registered = true;
    p.serial = ++nextSerial_;
    p.registryIndex = slots_.size();
    ColliderSlot slot;
    slot.collider = &c;
    slot.object = &c.sceneObject();
    Transform& t = c.sceneObject().transform();
    slot.nextOnObject = t.firstCollider_;
    t.firstCollider_ = static_cast<uint32_t>(p.registryIndex);
    slots_.push_back(slot);
    dirty_.push_back(p.registryIndex);
    fresh_.push_back(&c);
    watch(c.sceneObject(), Transform::kColliderHere);
}

void Physics::removeCollider(Collider& c) {
    ColliderProxy& p = c.proxy();
    if (!p.registered) return;
    std::vector<TriggerEvent> exits;
    dispatcher_.endContactsOf(c, exits);
    unplace(c);
    const size_t i = p.registryIndex;
    if (i < slots_.size() && slots_[i].collider == &c) {
        unlinkFromObject(i);
        const size_t last = slots_.size() - 1;
        if (i != last) relinkOnObject(last, i);
        slots_[i] = slots_.back();
        slots_[i].collider->proxy().registryIndex = i;
        slots_.pop_back();
        // The moved slot's queue entry now points past the end.
        if (i < slots_.size() && slots_[i].dirty) dirty_.push_back(i);
    }
    p.registered = false;
    p.usable = false;
    std::erase(fresh_, &c);
    dispatcher_.deliverExits(exits);
}

void Physics::unlinkFromObject(size_t slot) {
    uint32_t* link = &const_cast<SceneObject*>(slots_[slot].object)->transform().firstCollider_;
    while (*link != ColliderSlot::kNoSlot && *link != slot) link = &slots_[*link].nextOnObject;
    if (*link == slot) *link = slots_[slot].nextOnObject;
}

// The slot at `from` is about to move to `to`: the link naming it follows.
void Physics::relinkOnObject(size_t from, size_t to) {
    uint32_t* link = &const_cast<SceneObject*>(slots_[from].object)->transform().firstCollider_;
    while (*link != ColliderSlot::kNoSlot && *link != from) link = &slots_[*link].nextOnObject;
    if (*link == from) *link = static_cast<uint32_t>(to);
}

void Physics::bodyChanged(SceneObject& holder) {
    std::vector<const SceneObject*> stack{&holder};
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& comp : o->allComponents())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->proxy().registered) {
                slots_[c->proxy().registryIndex].bodyDirty = true;
                markDirty(*c);
            }
        stack.insert(stack.end(), o->children().begin(), o->children().end());
    }
}

void Physics::colliderChanged(Collider& c) { markDirty(c); }

void Physics::transformChanged(Transform& t) {
    t.armed_ = false;
    t.reportIndex_ = static_cast<uint32_t>(changed_.size());
    changed_.push_back(&t.sceneObject());
}

void Physics::watch(SceneObject& o, uint8_t how) {
    auto arm = [](Transform& t, uint8_t bits) {
        t.watch_ |= bits;
        if (t.reportIndex_ == Transform::kNotReported) t.armed_ = true;
    };
    arm(o.transform(), how);
    // Every ancestor of a watched transform is watched, so the walk up stops at the first.
    for (SceneObject* p = o.parent(); p; p = p->parent()) {
        Transform& pt = p->transform();
        if (pt.watch_ & Transform::kColliderBelow) break;
        arm(pt, Transform::kColliderBelow);
    }
}

void Physics::markDirty(Collider& c) {
    const ColliderProxy& p = c.proxy();
    if (!p.registered || p.registryIndex >= slots_.size()) return;
    markDirty(p.registryIndex);
}

void Physics::markDirty(size_t slot) {
    ColliderSlot& s = slots_[slot];
    if (s.dirty) return;
    s.dirty = true;
    dirty_.push_back(slot);
}

void Physics::markSubtreeDirty(SceneObject& root) {
    walk_.assign(1, &root);
    while (!walk_.empty()) {
        SceneObject* o = walk_.back();
        walk_.pop_back();
        const Transform& t = o->transform();
        const uint8_t w = t.watch_;
        for (uint32_t k = t.firstCollider_; k != ColliderSlot::kNoSlot && k < slots_.size(); k = slots_[k].nextOnObject)
            markDirty(k);
        if (!(w & Transform::kColliderBelow)) continue;
        for (SceneObject* ch : o->children())
            if (ch->transform().watch_ != 0) walk_.push_back(ch);
    }
}

void Physics::forget(SceneObject& object) {
    // A dying transform reports nothing more: its memory goes before the next pass.
    Transform& t = object.transform();
    if (t.reportIndex_ < changed_.size() && changed_[t.reportIndex_] == &object) changed_[t.reportIndex_] = nullptr;
    t.reportIndex_ = Transform::kNotReported;
    t.armed_ = false;
    t.watch_ = 0;
    std::vector<TriggerEvent> exits;
    for (const auto& comp : object.allComponents())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->proxy().registered)
            dispatcher_.endContactsOf(*c, exits);
    dispatcher_.deliverExits(exits);
}

void Physics::setCellSize(float metres) {
    if (!std::isfinite(metres)) {
        engine_.log().warning("Physics: a grid cell size must be a finite number of metres; keeping " +
                              std::to_string(grid_.cellSize()));
        return;
    }
    metres = std::max(metres, kMinCellSize);
    if (metres == grid_.cellSize()) return;
    grid_ = UniformGrid(metres);
    large_.clear();
    for (ColliderSlot& slot : slots_) {
        ColliderProxy& p = slot.collider->proxy();
        if (p.place != ColliderProxy::Place::Grid && p.place != ColliderProxy::Place::LargeList) continue;
        p.place = ColliderProxy::Place::None;
        if (p.usable) place(*slot.collider, true);  // the others are filed when they come back
    }
}

// --- keeping the world boxes and the broad phase up to date -----------------------------

namespace {

// The loop over every collider is bound by memory, not arithmetic: ask for the lines a
// later collider will need while this one is checked.
constexpr size_t kPrefetchAhead = 8;

void prefetchSlot(const ColliderSlot& s) {
    prefetch(&s.collider->center());
    // The object's flags, parent and transform lead it: two lines.
    prefetchTwoLines(s.object);
}

void prefetchProxy(const Collider& c) {
    const ColliderProxy& p = c.proxy();
    prefetch(&c.isTrigger);
    prefetch(&p.holder);
    prefetch(&p.box);
    prefetch(&p.bounds);
}

// Sorts by the high half alone (three stable passes of 11 bits), in time linear in the
// count: the queries are re-sorted every pass.
void sortByHighHalf(std::vector<uint64_t>& v, std::vector<uint64_t>& scratch) {
    constexpr int kBits = 11;
    constexpr size_t kBuckets = size_t{1} << kBits;
    scratch.resize(v.size());
    for (int pass = 0; pass < 3; ++pass) {
        const int shift = 32 + pass * kBits;
        size_t count[kBuckets + 1] = {};
        for (uint64_t x : v) ++count[((x >> shift) & (kBuckets - 1)) + 1];
        for (size_t b = 1; b <= kBuckets; ++b) count[b] += count[b - 1];
        for (uint64_t x : v) scratch[count[(x >> shift) & (kBuckets - 1)]++] = x;
        v.swap(scratch);
    }
}


}  // namespace

void Physics::refresh() {
    // Reported transforms: every collider at or below them is read again. By index and
    // with a fixed end: nothing here writes a transform, but a report must never be lost.
    for (size_t k = 0; k < changed_.size(); ++k) {
        SceneObject* o = changed_[k];
        if (!o) continue;  // destroyed since it reported
        Transform& t = o->transform();
        t.reportIndex_ = Transform::kNotReported;
        watch(*o, 0);  // re-armed; a re-parented one makes its new parents watched too
        markSubtreeDirty(*o);
    }
    changed_.clear();
    const size_t n = slots_.size();
    const size_t m = dirty_.size();
    for (size_t k = 0; k < m; ++k) {
        if (k + kPrefetchAhead < m && dirty_[k + kPrefetchAhead] < n) prefetchSlot(slots_[dirty_[k + kPrefetchAhead]]);
        const size_t i = dirty_[k];
        if (i >= n || !slots_[i].dirty) continue;  // stale or repeated entry
        slots_[i].dirty = false;
        refreshOne(slots_[i]);
    }
    dirty_.clear();
    fresh_.clear();
}

void Physics::refreshOne(ColliderSlot& s) {
    Collider& c = *s.collider;
    ColliderProxy& p = c.proxy();
    const SceneObject& o = *s.object;
    // Switched off: it keeps its place, so switching it back on costs nothing.
    if (!c.enabled() || !o.activeInHierarchy()) {
        if (p.usable) p.usable = false;
        return;
    }
    const WorldPose w = worldPose(c, o);
    if (s.bodyDirty || w.chainHash != s.chainHash || (s.hasHolder && !p.holderRef)) {
        const Body* body = o.componentInParent<Body>();
        p.holder = body ? &body->sceneObject() : nullptr;
        p.holderRef.reset(p.holder);
        s.hasHolder = p.holder != nullptr;
        s.chainHash = w.chainHash;
        s.bodyDirty = false;
    }
    const bool moved = !s.poseKnown || !(w.centre == s.poseCentre) || !(w.rotation == s.poseRotation) ||
                       !(w.scale == s.poseScale) || !(c.size() == s.poseSize);
    if (moved) {
        s.poseKnown = true;
        s.poseCentre = w.centre;
        s.poseRotation = w.rotation;
        s.poseScale = w.scale;
        s.poseSize = c.size();
        p.box = OrientedBox::fromPose(w.centre, w.rotation, Vector3::scale(w.scale, c.size()));
        p.bounds = p.box.bounds();
        p.finiteBox = p.box.finite();
    }
    if (p.usable != p.finiteBox) p.usable = p.finiteBox;
    // The common case, a static collider that stayed put, needs nothing more.
    if (!moved && !s.hasHolder && (p.place == ColliderProxy::Place::Grid || p.place == ColliderProxy::Place::LargeList))
        return;
    place(c, moved);
}

void Physics::place(Collider& c, bool moved) {
    using Place = ColliderProxy::Place;
    ColliderProxy& p = c.proxy();
    if (!p.usable) {
        unplace(c);
        return;
    }
    if (p.holder) {
        if (p.place == Place::BodyList) return;  // body colliders are re-sorted, never re-filed
        unplace(c);
        bodies_.add(&c);
        p.place = Place::BodyList;
        return;
    }
    if (p.place == Place::BodyList) unplace(c);
    if (p.place != Place::None && !moved) return;
    unplace(c);
    const UniformGrid::CellRange cells = grid_.cellsOf(p.bounds);
    if (cells.count() > kMaxCellsPerCollider) {
        large_.push_back(&c);
        p.place = Place::LargeList;
        return;
    }
    grid_.insert(&c, p.bounds, cells);
    p.cells = cells;
    p.place = Place::Grid;
}

void Physics::unplace(Collider& c) {
    using Place = ColliderProxy::Place;
    ColliderProxy& p = c.proxy();
    switch (p.place) {
    case Place::None: break;
    case Place::Grid: grid_.remove(&c, p.cells); break;
    case Place::LargeList: std::erase(large_, &c); break;
    case Place::BodyList: bodies_.remove(&c); break;
    }
    p.place = Place::None;
}

// --- finding the overlapping pairs ----------------------------------------------------

void Physics::findPairs() {
    candidates_.clear();
    bodies_.update();
    // Every pair that may fire has a body collider on one side, so only those ask; grouped
    // by where they look, so that each part of the grid is read once.
    queryOrder_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_.usableAt(i)) queryOrder_.push_back(uint64_t{grid_.localityKey(bodies_.boundsAt(i))} << 32 | i);
    sortByHighHalf(queryOrder_, sortScratch_);
    gridPairs_.clear();
    const size_t queries = queryOrder_.size();
    for (size_t k = 0; k < queries; ++k) {
        if (k + kPrefetchAhead < queries) grid_.prefetch(bodies_.boundsAt(static_cast<uint32_t>(queryOrder_[k + kPrefetchAhead])));
        const uint32_t i = static_cast<uint32_t>(queryOrder_[k]);
        Collider* q = bodies_.at(i);
        grid_.forEachOverlapping(bodies_.boundsAt(i), [&](Collider* s) { gridPairs_.emplace_back(q, s); });
        for (Collider* s : large_) gridPairs_.emplace_back(q, s);
    }
    // The static side of a candidate is met here for the first time: ask for it ahead.
    const size_t found = gridPairs_.size();
    for (size_t k = 0; k < found; ++k) {
        if (k + kPrefetchAhead < found) prefetchProxy(*gridPairs_[k + kPrefetchAhead].second);
        testPair(*gridPairs_[k].first, *gridPairs_[k].second);
    }
    bodyPairs_.clear();
    bodies_.collectOverlaps(bodyPairs_);
    for (const auto& [a, b] : bodyPairs_) testPair(*a, *b);
    using Pair = TriggerDispatcher::Pair;
    std::sort(candidates_.begin(), candidates_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    auto repeats = std::unique(candidates_.begin(), candidates_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; });
    candidates_.erase(repeats, candidates_.end());
}

void Physics::testPair(Collider& a, Collider& b) {
    const ColliderProxy& pa = a.proxy();
    const ColliderProxy& pb = b.proxy();
    if (!pa.usable || !pb.usable) return;
    if (!a.isTrigger && !b.isTrigger) return;  // two solids: not a trigger matter
    if (!pa.holder && !pb.holder) return;      // nothing moves
    if (pa.holder == pb.holder) return;        // parts of one body
    if (!pa.bounds.overlaps(pb.bounds)) return;
    if (!pa.box.overlaps(pb.box)) return;
    if (pa.serial < pb.serial) candidates_.push_back({pairKey(pa.serial, pb.serial), &a, &b});
    else candidates_.push_back({pairKey(pa.serial, pb.serial), &b, &a});
}

// --- the pass ----------------------------------------------------------------------------

void Physics::step() {
    if (stepping_) return;
    stepping_ = true;
    refresh();
    findPairs();
    dispatcher_.update(candidates_);
    dispatcher_.deliver();
    stepping_ = false;
}

// --- ray casts ----------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    if (!(maxDistance > 0)) return std::nullopt;  // NaN too
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return std::nullopt;
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) return std::nullopt;
    // Colliders added since the last pass have no box yet. The others are taken as that
    // pass found them: bringing every moving body up to date would cost a pass per ray.
    scratch_.assign(fresh_.begin(), fresh_.end());
    for (Collider* c : scratch_) refreshOne(slots_[c->proxy().registryIndex]);

    std::optional<RaycastHit> best;
    uint32_t bestSerial = 0;
    const uint64_t stamp = ++queryStamp_;
    auto consider = [&](Collider* c) {
        const ColliderProxy& p = c->proxy();
        if (!c->enabled() || !c->sceneObject().activeInHierarchy() || !p.finiteBox) return;
        auto hit = p.box.raycast(origin, dir, best ? best->distance : maxDistance);
        if (!hit) return;
        // Equal distances go to the older collider, so the answer does not hang on filing order.
        if (best && (hit->distance > best->distance || (hit->distance == best->distance && p.serial > bestSerial)))
            return;
        best = RaycastHit{c, origin + dir * hit->distance, hit->normal, hit->distance};
        bestSerial = p.serial;
    };
    grid_.forEachAlongRay(origin, dir, maxDistance, [&](const UniformGrid::Cell& cell, float enteredAt) {
        if (best && enteredAt > best->distance) return false;  // nothing farther can be nearer
        for (const UniformGrid::Entry& e : cell) {
            ColliderProxy& p = e.collider->proxy();
            if (p.queryStamp == stamp) continue;  // met in an earlier column
            p.queryStamp = stamp;
            consider(e.collider);
        }
        return true;
    });
    for (Collider* c : large_) consider(c);
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_.boundsAt(i).rayHits(origin, dir, best ? best->distance : maxDistance)) consider(bodies_.at(i));
    return best;
}

}  // namespace engine
