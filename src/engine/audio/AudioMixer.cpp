/*
 * Stores mixer levels by name, keeping NaN and infinities out so that readers get finite decibels.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

bool AudioMixer::setFloat(std::string_view name, float decibels) {
    float* slot = parameters_.find(name);
    if (!slot || std::isnan(decibels)) return false;
    if (std::isinf(decibels)) {
        if (decibels > 0) return false;
        decibels = kSilenceDb;
    }
    *slot = decibels;
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& out) const {
    const float* slot = parameters_.find(name);
    if (!slot) return false;
    out = *slot;
    return true;
}

// Unlike setFloat(), this refuses nothing: NaN and either infinity start the parameter at
// kSilenceDb.
void AudioMixer::exposeParameter(std::string name, float decibels) {
    parameters_.values[std::move(name)] = std::isfinite(decibels) ? decibels : kSilenceDb;
}

}  // namespace engine
