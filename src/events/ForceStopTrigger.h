#pragma once
// A zone at a station that makes the player's locomotive brake ever harder during the
// stop, until the train stands (the locomotive's station-stop braking rule does the rest).
// It needs an object of its own: a stop trigger switches its object off as the train
// enters, so a zone sharing that object would never hear the train.
#include "engine/Engine.h"

class ForceStopTrigger : public engine::Component {
public:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describe<ForceStopTrigger>& d);
};
