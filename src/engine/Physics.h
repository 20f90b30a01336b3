#pragma once
// Trigger detection between colliders, and ray casts against them.
//
// Each frame (step 7) every pair of enabled colliders on active objects where one is a
// trigger and one moves with a Body (on its own object or an ancestor) is tested as two
// oriented boxes. Colliders without a Body sit in a uniform grid and are re-filed only
// when they move; body colliders are kept in a sort-and-sweep list. A pass reads again
// only the colliders whose transform (or an ancestor's) reported a change, that were
// switched on or off, re-parented, or whose center or size was set (Collider::setCenter, setSize).
//
// A pair's callbacks go to every component of each collider's object and, when the
// collider's Body sits on an ancestor, of that object too (once), with the other side's
// collider as argument; a side whose object is inactive or destroyed hears nothing. A
// pair ends with an exit when the boxes part, when either collider is disabled or its
// object deactivated (at the next pass), and at once when either side is destroyed.
// Exits go out first, then enters, then stays, each in the order the colliders were
// registered (woke).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ColliderSlot.h"
#include "engine/SweepList.h"
#include "engine/TriggerDispatcher.h"
#include "engine/UniformGrid.h"
#include "engine/Vector3.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // of the face the ray hit, pointing out of the box
    float distance = 0;
};

class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // Frame step 7: finds overlapping pairs and delivers exit, enter and stay.
    void step();
    // Called just before an object is destroyed: pairs it is part of end at once, with an
    // exit delivered to the surviving side.
    void forget(SceneObject& object);

    // The nearest collider (enabled, on an active object, triggers included) along the ray
    // within maxDistance; a box the ray starts inside is not hit. A zero direction or a
    // non-positive distance hits nothing. Colliders are taken where the last pass (frame
    // step 7) found them, as a physics engine's queries see its last step; colliders added
    // since then where they are now. A collider switched off since is never hit.
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance);

    // Edge of the broad-phase grid cells in metres (default 10; kept at 0.1 or more; a NaN
    // or infinite value is refused with a warning).
    // Best near the size of a typical trigger; changing it re-files every collider.
    void setCellSize(float metres);
    float cellSize() const { return grid_.cellSize(); }
    size_t colliderCount() const { return slots_.size(); }
    size_t contactCount() const { return dispatcher_.contactCount(); }

    // For Collider and Body.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void bodyChanged(SceneObject& holder);
    // For Collider: switched on or off.
    void colliderChanged(Collider& c);
    // For Transform: the first change of a watched transform since the last pass.
    void transformChanged(Transform& t);

private:
    void refresh();
    void refreshOne(ColliderSlot& s);
    void markDirty(Collider& c);
    void markDirty(size_t slot);
    void unlinkFromObject(size_t slot);
    void relinkOnObject(size_t from, size_t to);
    void markSubtreeDirty(SceneObject& root);
    void watch(SceneObject& o, uint8_t how);
    void place(Collider& c, bool moved);
    void unplace(Collider& c);
    void findPairs();
    void testPair(Collider& a, Collider& b);

    Engine& engine_;
    std::vector<ColliderSlot> slots_;      // registered colliders, any order
    std::vector<Collider*> fresh_;         // registered since the last pass
    std::vector<size_t> dirty_;            // slots to read again (may repeat or be stale)
    std::vector<SceneObject*> changed_;    // objects whose transforms reported a change
    std::vector<Collider*> scratch_;
    std::vector<SceneObject*> walk_;
    uint32_t nextSerial_ = 0;
    UniformGrid grid_;
    std::vector<Collider*> large_;         // static colliders too big for the grid
    SweepList bodies_;
    uint64_t queryStamp_ = 0;

    std::vector<uint64_t> queryOrder_;  // locality key (high half), sweep index (low half)
    std::vector<uint64_t> sortScratch_;
    std::vector<TriggerDispatcher::Pair> candidates_;
    std::vector<std::pair<Collider*, Collider*>> gridPairs_;  // body, static: to be tested
    std::vector<std::pair<Collider*, Collider*>> bodyPairs_;
    TriggerDispatcher dispatcher_;
    bool stepping_ = false;
};

}  // namespace engine
