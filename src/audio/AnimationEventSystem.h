#pragma once
// Relays animation events of scene data to an event list, so an animation can call game
// operations at a chosen moment of its timeline.
#include "engine/Describe.h"
#include "engine/Engine.h"

class AnimationEventSystem : public engine::Component {
public:
    engine::Event<> ev;

    static void describe(engine::Describe<AnimationEventSystem>& d);

    void Action();
    // Animations still name it; it has nothing to play.
    void PlaySound();
};
