#pragma once
// On every pool passenger: once an alighting passenger steps past a platform's "Exit"
// volume at a drop-off stop, it turns onto the station's nearest exit walkway.
#include "engine/Engine.h"
#include "engine/path/PathMover.h"

class PassengerController : public engine::Component {
public:
    engine::Ref<engine::PathMover> pathMover;

    static constexpr const char* kExitTag = "Exit";

    static void describe(engine::Describe<PassengerController>& d);

    void onTriggerEnter(engine::Collider& other) override;

    // Sends the passenger along its nearest exit walkway (nothing when there is none).
    void Assignroute();
    // The current station's exit walkway on the door side nearest to the passenger; null
    // at a BothSides station, with no current station, or with no walkways.
    engine::WaypointPath* FindNearestDoorPath();
};
