#pragma once
// Plays audio clips: one main clip (play, stop, pause, loop) and any number of
// overlapping one-shots, routed to a mixer group.
//
// Clips run in real time, so pausing the game with the time scale does not stretch
// them, and at the source's pitch: a 2 s clip at pitch 2 ends after 1 s. Voices advance
// once a frame at frame start (AudioSystem), so a clip started during a frame starts
// counting on the next one.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    static void describe(Describe<AudioSource>& d);

    void onEnable() override;
    void onDisable() override;

    // Restarts the main clip from its start; one-shots carry on. Nothing without a clip;
    // a source that is disabled or on an inactive object warns and stays silent.
    void play();
    // Ends the main clip and every one-shot.
    void stop();
    // Holds every voice where it is; isPlaying() reads false until unPause().
    void pause();
    void unPause();
    // A voice of `clip` at volume x volumeScale over whatever else plays; never loops.
    // A null clip is warned about and ignored.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    // The main clip is playing (not paused). One-shots do not count: see activeVoices().
    bool isPlaying() const { return main_.has_value() && !paused_; }
    bool isPaused() const { return paused_; }
    // Playhead of the main clip in seconds (0 when stopped). Setting it moves a playing or
    // paused clip, clamped to the clip's length; it is ignored while stopped.
    double time() const { return main_ ? main_->position : 0.0; }
    void setTime(double seconds);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip ends the main clip now playing (one-shots carry on).
    void setClip(std::shared_ptr<AudioClip> c);
    float volume() const;
    void setVolume(float v) { volume_ = v; }
    float pitch() const;
    void setPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    bool mute() const { return mute_; }
    void setMute(bool m) { mute_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) { output_ = std::move(g); }

    // Every voice now sounding, the main clip first, with its heard volume filled in.
    std::vector<AudioVoice> activeVoices() const;
    size_t oneShotCount() const { return oneShots_.size(); }
    // Linear factor of the output group (1 without one), 0 when muted.
    float outputGain() const;

    // Moves every voice on by `realSeconds` x pitch and drops the ones that ended.
    // Called by AudioSystem at frame start.
    void advance(double realSeconds);

private:
    void warnDisabled(const char* what) const;
    AudioVoice makeVoice(const std::shared_ptr<AudioClip>& c, float scale, bool oneShot) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    std::shared_ptr<AudioMixerGroup> output_;

    std::optional<AudioVoice> main_;
    std::vector<AudioVoice> oneShots_;
    bool paused_ = false;
};

}  // namespace engine
