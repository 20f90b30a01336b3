#pragma once
// Lets the player train's passengers off at a drop-off station, then ends the level.
// Only the entry point the HUD calls exists so far; the station-manager issue completes it
// (virtual so the full manager and test stand-ins can supply it).
#include "engine/Describe.h"
#include "engine/Engine.h"

class PassengersDropManager : public engine::Component {
public:
    static void describe(engine::Describe<PassengersDropManager>& d);

    // Starts the release routine and returns at once.
    virtual void DropPassengers();
};
