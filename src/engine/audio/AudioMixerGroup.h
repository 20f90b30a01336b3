#pragma once
// A group of an audio mixer that sources route their output to (asset kind "mixerGroup",
// its own kind so scene data can name it like any asset). Its volume follows one exposed
// parameter of its mixer.
#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Describe.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioMixerGroup : public Asset {
public:
    static constexpr const char* kAssetKind = "mixerGroup";

    AudioMixerGroup() = default;
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixer> mixer, std::string volumeParameter)
        : mixer_(std::move(mixer)), volumeParameter_(std::move(volumeParameter)) {
        setName(std::move(name));
    }

    // "mixer": name of a "mixer" asset (listed before the groups that use it);
    // "volumeParameter": the mixer parameter (dB) that sets this group's volume, "" for
    // a group at 0 dB (a master group without an exposed parameter).
    static void describe(Record<AudioMixerGroup>& r) {
        r.field("mixer", &AudioMixerGroup::mixer_);
        r.field("volumeParameter", &AudioMixerGroup::volumeParameter_);
    }

    const std::shared_ptr<AudioMixer>& audioMixer() const { return mixer_; }
    const std::string& volumeParameter() const { return volumeParameter_; }
    // Level of the group now, in decibels (0 without a mixer or parameter).
    float volumeDb() const;
    // The same as a linear factor: 10^(dB/20), 0 at or below the mixer's silence level.
    float gain() const;

private:
    std::shared_ptr<AudioMixer> mixer_;
    std::string volumeParameter_;
};

}  // namespace engine
