#pragma once
// A sound asset (kind "audio" in content/assets.json): a name and a length. Playback is
// modelled in time only; the desktop front end maps the name to something audible.
#include <string>

#include "engine/Asset.h"
#include "engine/Describe.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr const char* kAssetKind = "audio";

    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds) : length_(lengthSeconds) { setName(std::move(name)); }

    // "length": seconds at pitch 1; negative values read as 0 (a clip that ends at once).
    static void describe(Record<AudioClip>& r) { r.field("length", &AudioClip::length_); }

    float length() const { return length_ > 0 ? length_ : 0; }

private:
    float length_ = 0;
};

}  // namespace engine
