#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::describe(Describe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip_);                // "audio" asset name, null for none
    d.field("volume", &AudioSource::volume_);            // 0..1, clamped when used
    d.field("pitch", &AudioSource::pitch_);              // play rate, 0..3 (1 = as recorded), clamped when used
    d.field("loop", &AudioSource::loop_);                // the main clip starts over at its end
    d.field("mute", &AudioSource::mute_);                // keeps playing, heard at volume 0
    d.field("playOnAwake", &AudioSource::playOnAwake_);  // play the clip each time the source is enabled
    d.field("output", &AudioSource::output_);            // "mixerGroup" asset name, null for none
    d.method("Play", &AudioSource::play);
    d.method("Stop", &AudioSource::stop);
    d.method("Pause", &AudioSource::pause);
    d.method("UnPause", &AudioSource::unPause);
}

void AudioSource::onEnable() {
    engine().service<AudioSystem>().sourceEnabled(*this);
    if (playOnAwake_) play();
}

// A disabled or deactivated source falls silent, as a switched-off speaker would.
void AudioSource::onDisable() {
    stop();
    if (engine().hasService<AudioSystem>()) engine().service<AudioSystem>().sourceDisabled(*this);
}

float AudioSource::volume() const {
    if (!(volume_ > 0)) return 0;  // NaN reads as silence
    return volume_ > 1 ? 1 : volume_;
}

// Negative pitches (playing backwards) are not modelled: they read as 0, which holds
// the playhead still.
float AudioSource::pitch() const {
    if (!(pitch_ > 0)) return 0;
    return pitch_ > kMaxPitch ? kMaxPitch : pitch_;
}

AudioVoice AudioSource::makeVoice(const std::shared_ptr<AudioClip>& c, float scale, bool oneShot) const {
    AudioVoice v;
    v.clip = c;
    v.volumeScale = scale;
    v.startRealtime = engine().time().realtimeSinceStartup();
    v.oneShot = oneShot;
    return v;
}

void AudioSource::play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        warnDisabled("play");
        return;
    }
    main_ = makeVoice(clip_, 1, false);
    paused_ = false;
}

// Nothing would advance the voice of a disabled source, so it would "play" for ever.
void AudioSource::warnDisabled(const char* what) const {
    engine().log().warning("AudioSource on \"" + sceneObject().name() + "\": " + what + " on a disabled source is ignored");
}

void AudioSource::stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    if (!main_ && oneShots_.empty()) return;
    paused_ = true;
}

void AudioSource::unPause() { paused_ = false; }

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (!c) {
        engine().log().warning("AudioSource on \"" + sceneObject().name() + "\": playOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        warnDisabled("playOneShot");
        return;
    }
    oneShots_.push_back(makeVoice(c, volumeScale > 0 ? volumeScale : 0, true));
}

void AudioSource::setTime(double seconds) {
    if (!main_) return;
    double len = main_->clip ? main_->clip->length() : 0;
    main_->position = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, len);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
    if (c == clip_) return;
    clip_ = std::move(c);
    main_.reset();
}

float AudioSource::outputGain() const {
    if (mute_) return 0;
    return output_ ? output_->gain() : 1.0f;
}

std::vector<AudioVoice> AudioSource::activeVoices() const {
    std::vector<AudioVoice> out;
    float g = outputGain() * volume();
    if (main_) {
        out.push_back(*main_);
        out.back().volume = g;
    }
    for (const AudioVoice& v : oneShots_) {
        out.push_back(v);
        out.back().volume = g * v.volumeScale;
    }
    return out;
}

void AudioSource::advance(double realSeconds) {
    if (paused_) return;
    double step = realSeconds * pitch();
    if (main_) {
        double len = main_->clip ? main_->clip->length() : 0;
        main_->position += step;
        if (loop_) {
            main_->position = len > 0 ? std::fmod(main_->position, len) : 0;
        } else if (main_->position >= len) {
            main_.reset();
        }
    }
    for (AudioVoice& v : oneShots_) v.position += step;
    std::erase_if(oneShots_, [](const AudioVoice& v) { return v.position >= (v.clip ? v.clip->length() : 0); });
}

}  // namespace engine
