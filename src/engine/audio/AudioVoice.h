#pragma once
// One sound an audio source is playing: its main clip or one of its one-shots.
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;     // the one-shot's scale; 1 for the main clip
    double startRealtime = 0;  // realtimeSinceStartup when it started
    double position = 0;       // seconds into the clip
    bool oneShot = false;
    // Filled in by AudioSource::activeVoices(): what the listener hears, 0..1 and more for
    // loud one-shots (source volume x scale x group gain, 0 when muted).
    float volume = 0;
};

}  // namespace engine
