#pragma once
// A zone at a station that makes the player's locomotive brake ever harder during the
// stop, until the train stands (the locomotive's station-stop braking rule does the rest).
#include "engine/Engine.h"

class ForceStopTrigger : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describe<ForceStopTrigger>& d);
};
