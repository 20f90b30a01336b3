/*
 * Turns a mixer parameter into a group's level, looked up afresh on each call.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

namespace engine {

float AudioMixerGroup::volumeDb() const {
    float db = 0;
    if (!mixer_ || volumeParameter_.empty() || !mixer_->getFloat(volumeParameter_, db)) return 0;
    return db;
}

float AudioMixerGroup::gain() const {
    float db = volumeDb();
    if (db <= AudioMixer::kSilenceDb) return 0;
    // 0 dB gives 1, -20 dB gives 0.1.
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
