#pragma once
// The sound sources of a railway vehicle and the pitch ranges its engine and wheel noise
// move through; the record a TrainAudio plays from.
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"

namespace RailroadSystem {

struct SFX {
    engine::Ref<engine::AudioSource> hornSFX;
    engine::Ref<engine::AudioSource> bellSFX;
    engine::Ref<engine::AudioSource> engineSFX;
    engine::Ref<engine::AudioSource> wheelsSFX;
    engine::Ref<engine::AudioSource> brakesSFX;
    engine::Ref<engine::AudioSource> wagonConnectionSFX;
    // Pitch at rest and at 100 speed units and above.
    float minWheelsPitch = 0.6f;
    float maxWheelsPitch = 1.5f;
    float idleEnginePitch = 0.7f;
    float maxEnginePitch = 1.0f;
};

}  // namespace RailroadSystem
