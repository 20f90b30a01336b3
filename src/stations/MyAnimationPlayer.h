#pragma once
// On the seated passenger figures: plays the animator state of its pose once, on the
// first frame.
#include <string>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "stations/passengerAnimation.h"

class MyAnimationPlayer : public engine::Component {
public:
    passengerAnimation currentAnimation = passengerAnimation::Sit;
    engine::Ref<engine::Animator> anim;

    static void describe(engine::Describe<MyAnimationPlayer>& d);

    void start() override;

    // Plays the state of pose c on `anim`; a number outside the poses plays nothing.
    void PlayAnimation(passengerAnimation c);
    // The animator state a pose plays ("Stand" is "ListenMusic", "Idle" is "Talking");
    // "" for a number outside the poses.
    static std::string StateName(passengerAnimation c);
};
