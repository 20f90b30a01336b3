#pragma once
// Holds a rain sound source for scene data; the weather cycle plays its own.
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

class RainSoundSystem : public engine::Component {
public:
    engine::Ref<engine::AudioSource> rain;

    static void describe(engine::Describe<RainSoundSystem>& d);
};
