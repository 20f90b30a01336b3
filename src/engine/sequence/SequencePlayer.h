#pragma once
// Plays a sequence asset in scaled time: raises the calls bound to each event key as its
// time is passed and stops when the time reaches the asset's duration.
#include <memory>
#include <string>
#include <vector>

#include "engine/Describe.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequenceBinding.h"

namespace engine {

class SequencePlayer : public Component {
public:
    // Scene-data fields:
    //   asset        the sequence played (asset kind "sequence"); null plays nothing
    //   playOnAwake  starts playing from the start when the player wakes
    //   bindings     what each key name does here (keys with no binding only raise keyReached)
    //   stopped      raised whenever a run ends: at the duration, by stop(), or when the
    //                asset is replaced during a run
    std::shared_ptr<SequenceAsset> asset;
    bool playOnAwake = true;
    std::vector<SequenceBinding> bindings;
    Event<> stopped;
    // Run-time listeners: every key as it fires, by name, after its bound calls.
    Event<const std::string&> keyReached;

    static void describe(Describe<SequencePlayer>& d);

    void awake() override;
    void update() override;

    // Stopped: plays from the current time (from the start once a run has ended).
    // Paused: resumes. Playing: nothing.
    void play();
    void pause();
    void resume();
    // Ends the run and goes back to the start.
    void stop();
    // Moves to t seconds, clamped to 0..duration. Keys before t are skipped without
    // firing; a key at exactly t fires when the time next moves on.
    void setTime(double t);
    // Seconds into the sequence (hides Component::time(), the engine clock).
    double time() const { return time_; }
    double duration() const;
    // True from play() until the end or stop(); false while paused.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Replaces the sequence; a run in progress ends first. The new one waits for play().
    void setAsset(std::shared_ptr<SequenceAsset> a);

private:
    enum class State { Stopped, Playing, Paused };

    // Sorts the keys by time (list order among equals) and warns about bad data once per asset.
    void prepare();
    // Index in order_ of the first key at or after t.
    size_t firstKeyAtOrAfter(double t) const;
    // Fires the keys due up to t; false when a key's calls ended or moved this run.
    bool fireKeysUpTo(double t);
    bool fire(const std::string& name);
    void finish();

    State state_ = State::Stopped;
    double time_ = 0;
    std::vector<size_t> order_;  // indices into asset->keys by time
    size_t nextKey_ = 0;         // index into order_
    long generation_ = 0;        // changes whenever the run is moved, ended or restarted
    const SequenceAsset* checked_ = nullptr;
};

}  // namespace engine
