#pragma once
// Holds a train's arrival and departure tweens for the scenes that play them; no behaviour.
#include "engine/Engine.h"
#include "engine/tween/TweenPlayer.h"

class TrainAnimatiosController : public engine::Component {
public:
    engine::Ref<engine::TweenPlayer> comingAnimation, goingAnimation;

    static void describe(engine::Describe<TrainAnimatiosController>& d);
};
