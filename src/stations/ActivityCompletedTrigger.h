#pragma once
// A volume on the track: the player's train running in brings up the activity-completed
// panel (which pauses the game).
#include "engine/Engine.h"

class ActivityCompletedTrigger : public engine::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    void onTriggerEnter(engine::Collider& other) override;
};
