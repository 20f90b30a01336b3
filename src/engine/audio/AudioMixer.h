#pragma once
// An audio mixer asset (kind "mixer"): float parameters in decibels that the game sets
// by name, as an exposed mixer parameter would be. Groups (AudioMixerGroup) take their
// volume from one of them.
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Describe.h"
#include "engine/render/NamedValues.h"

namespace engine {

class AudioMixer : public Asset {
public:
    static constexpr const char* kAssetKind = "mixer";
    // At or below this level a group is silent.
    static constexpr float kSilenceDb = -80.0f;

    // "parameters": {"music": 0, "sfx": 0, ...}, initial values in decibels. Only the
    // names listed here exist; setting any other name fails.
    static void describe(Record<AudioMixer>& r) { r.field("parameters", &AudioMixer::parameters_); }

    // False (and nothing changes) for an unknown name or a NaN value. Values are kept as
    // given, so -138.1551 reads back as -138.1551; minus infinity (20 x log of 0) is kept
    // as kSilenceDb and plus infinity is refused.
    bool setFloat(std::string_view name, float decibels);
    // False, leaving `out` alone, for an unknown name.
    bool getFloat(std::string_view name, float& out) const;
    bool hasParameter(std::string_view name) const { return parameters_.contains(name); }
    // Adds a parameter (mixers built in code, e.g. by tests); an existing one is reset.
    void exposeParameter(std::string name, float decibels);
    const NamedValues<float>& parameters() const { return parameters_; }

private:
    NamedValues<float> parameters_;
};

}  // namespace engine
