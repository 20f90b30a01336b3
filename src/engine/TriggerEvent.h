#pragma once
// A trigger callback waiting to go out during the physics pass. Enter and stay events
// name their pair by key and read it from the live contacts when their turn comes (a
// callback before them may have ended it); an exit carries its pair with it.
#include <cstdint>

#include "engine/Ref.h"

namespace engine {

class Collider;
class SceneObject;

enum class TriggerPhase : uint8_t { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<SceneObject> holderA;
    Ref<SceneObject> holderB;
    // The same colliders unguarded. An exit held back until its pair's running callbacks
    // finish may name a collider destroyed meanwhile; the engine frees objects only at
    // the end of frame step 8, so the survivor can still be handed that collider to read.
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
    bool done = false;  // handed out already (or taken over by Physics::forget)
};

}  // namespace engine
