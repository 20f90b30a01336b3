#pragma once
// Lets the player train's passengers off at a drop-off station: one to three pool members
// per wagon walk out of the doors, one a second, and the level ends once they are out.
// (DropPassengers is virtual so that test stand-ins can record the call.)
#include <string>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/StationDoorDirection.h"

class WagonController;

class PassengersDropManager : public engine::Component {
public:
    // Seconds of scaled time between two releases, and from the last wait to the level end.
    static constexpr float kReleaseInterval = 1;
    static constexpr float kCompleteDelay = 7;
    // Waypoint an alighting passenger starts from, walking its drop path backwards.
    static constexpr int kDropStartWaypoint = 4;

    static void describe(engine::Describe<PassengersDropManager>& d);

    // Starts the release routine and returns at once.
    virtual void DropPassengers();

    // The release routine: passengers out wagon by wagon, then the level's completion.
    engine::Routine ActivatePassengers();

    // Where the routine stands while it waits: the wagon index and the attempts made at it.
    int releaseWagon() const { return wagon_; }
    int releaseAttempts() const { return attempts_; }

private:
    // Releases the next pool member from the wagon; false when nobody was released (pool
    // used up, or the member is missing), in which case there is no wait.
    bool releaseOne(WagonController& wagon, RailroadSystem::StationDoorDirection side);
    void warn(const std::string& what) const;

    int wagon_ = -1;
    int attempts_ = 0;
};
