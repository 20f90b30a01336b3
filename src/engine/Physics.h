#pragma once
// Trigger detection between colliders, and ray casts.
// (Broad phase and narrow phase are filled in by the physics module.)
#include <optional>

#include "engine/Vector3.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    explicit Physics(Engine& engine) : engine_(engine) {}
    ~Physics();

    // Frame step 7: finds overlapping pairs and delivers enter, stay and exit.
    void step();
    // Called just before an object is destroyed: pairs it is part of end with an exit
    // delivered to the surviving side.
    void forget(SceneObject& object);

    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const;

private:
    Engine& engine_;
};

}  // namespace engine
