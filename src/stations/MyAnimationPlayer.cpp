/*
 * Turns a pose into an animator state name and plays it, at start with the authored pose and later
 * with whichever pose PlayAnimation is given. The name is resolved first, so an unknown pose
 * returns silently before a missing animator could be warned about.
 */
#include "stations/MyAnimationPlayer.h"

void MyAnimationPlayer::describe(engine::Describe<MyAnimationPlayer>& d) {
    // The pose, by name ("Sit", "Hurt", "Stand", "Idle").
    d.field("currentAnimation", &MyAnimationPlayer::currentAnimation);
    d.field("anim", &MyAnimationPlayer::anim);
    d.method("PlayAnimation", &MyAnimationPlayer::PlayAnimation);
}

void MyAnimationPlayer::start() { PlayAnimation(currentAnimation); }

std::string MyAnimationPlayer::StateName(passengerAnimation c) {
    switch (c) {
        case passengerAnimation::Sit: return "Sit0";
        case passengerAnimation::Hurt: return "Hurt";
        case passengerAnimation::Stand: return "ListenMusic";
        case passengerAnimation::Idle: return "Talking";
    }
    // An enum variable can hold a number outside its enumerators; the empty name tells
    // PlayAnimation to stop.
    return "";
}

void MyAnimationPlayer::PlayAnimation(passengerAnimation c) {
    const std::string state = StateName(c);
    // Not one of the poses.
    if (state.empty()) return;
    engine::Animator* animator = anim.get();
    if (!animator) {
        engine().log().warning("MyAnimationPlayer on '" + sceneObject().name() + "' has no anim");
        return;
    }
    animator->play(state);
}
