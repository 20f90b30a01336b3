/*
 * Publishes the event list and both methods by name, so an animation's call to Action reaches
 * whatever ev holds.
 */
#include "audio/AnimationEventSystem.h"

void AnimationEventSystem::describe(engine::Describe<AnimationEventSystem>& d) {
    d.field("ev", &AnimationEventSystem::ev);  // calls raised by Action()
    d.method("Action", &AnimationEventSystem::Action);
    d.method("PlaySound", &AnimationEventSystem::PlaySound);
}

void AnimationEventSystem::Action() { ev.invoke(); }

void AnimationEventSystem::PlaySound() {}
