/*
 * Runs a clock through timed keys and raises the calls bound to each key's name. update() moves
 * time_ and passes it to fireKeysUpTo(), which walks order_, the key indices sorted by prepare(),
 * with nextKey_ as its cursor. Those calls may re-enter or destroy the player, so the firing loops
 * note generation_ beforehand and give up once it has changed. State is settled before stopped is
 * raised, which lets a listener start a new run.
 */
#include "engine/sequence/SequencePlayer.h"

#include <algorithm>
#include <numeric>

#include "engine/Engine.h"

namespace engine {

void SequencePlayer::describe(Describe<SequencePlayer>& d) {
    d.field("asset", &SequencePlayer::asset);
    d.field("playOnAwake", &SequencePlayer::playOnAwake);
    d.field("bindings", &SequencePlayer::bindings);
    d.field("stopped", &SequencePlayer::stopped);
    d.method("play", &SequencePlayer::play);
    d.method("pause", &SequencePlayer::pause);
    d.method("resume", &SequencePlayer::resume);
    d.method("stop", &SequencePlayer::stop);
    d.method("setTime", &SequencePlayer::setTime);
}

void SequencePlayer::awake() {
    if (playOnAwake && asset) play();
}

void SequencePlayer::update() {
    // Stopped or paused: the time stands.
    if (state_ != State::Playing) return;
    // The asset was taken away under a running sequence: nothing left to play.
    if (!asset) {
        finish();
        return;
    }
    const double end = duration();
    // Clamped so that keys at the very end still fire and none beyond it do: at 1.9 s of 2 s, a
    // 0.3 s frame gives 2.0, not 2.2.
    time_ = std::min(end, time_ + Component::time().deltaTime());
    // False also covers a player destroyed by its own calls, so no member may be read after it.
    if (!fireKeysUpTo(time_)) return;
    if (time_ >= end) finish();
}

void SequencePlayer::play() {
    if (state_ == State::Playing) return;
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (!asset) {
        engine().log().warning("SequencePlayer on \"" + sceneObject().name() + "\": play: no sequence asset");
        return;
    }
    prepare();
    // A run that reached its end left time_ there, so it rewinds; a time set while stopped is kept
    // if it lies short of the end.
    if (time_ >= duration()) {
        time_ = 0;
        nextKey_ = 0;
    }
    state_ = State::Playing;
    ++generation_;
}

void SequencePlayer::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void SequencePlayer::resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void SequencePlayer::stop() {
    if (state_ == State::Stopped) return;
    time_ = 0;
    nextKey_ = 0;
    finish();
}

void SequencePlayer::setTime(double t) {
    prepare();
    time_ = std::clamp(t, 0.0, duration());
    nextKey_ = firstKeyAtOrAfter(time_);
    ++generation_;
}

double SequencePlayer::duration() const { return asset ? std::max(0.0, asset->duration) : 0.0; }

void SequencePlayer::setAsset(std::shared_ptr<SequenceAsset> a) {
    bool running = state_ != State::Stopped;
    asset = std::move(a);
    state_ = State::Stopped;
    time_ = 0;
    nextKey_ = 0;
    // Clearing checked_ makes prepare() report bad keys again, even for the same asset.
    checked_ = nullptr;
    prepare();
    ++generation_;
    if (running) stopped.invoke();
}

void SequencePlayer::prepare() {
    order_.clear();
    if (!asset) {
        nextKey_ = 0;
        return;
    }
    order_.resize(asset->keys.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    const auto& keys = asset->keys;
    // Key times 2, 0, 1 give the order 1, 2, 0; the asset's own list stays as it is.
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    if (nextKey_ > order_.size()) nextKey_ = order_.size();
    if (checked_ == asset.get()) return;
    checked_ = asset.get();
    const std::string who = "SequencePlayer on \"" + sceneObject().name() + "\": sequence \"" + asset->name() + "\"";
    if (asset->duration < 0) engine().log().warning(who + " has a negative duration; it ends at once");
    for (const SequenceKey& k : keys)
        if (k.time < 0 || k.time > duration())
            engine().log().warning(who + ": key \"" + k.name + "\" at " + std::to_string(k.time) +
                                   " s lies outside 0.." + std::to_string(duration()) + " s" +
                                   (k.time < 0 ? "; it fires at the start" : "; it never fires"));
}

// The strict comparison leaves keys at exactly t pending: for times 0, 1, 1, 2 and t = 1 it
// returns 1.
size_t SequencePlayer::firstKeyAtOrAfter(double t) const {
    if (!asset) return 0;
    size_t i = 0;
    while (i < order_.size() && order_[i] < asset->keys.size() && asset->keys[order_[i]].time < t) ++i;
    return i;
}

bool SequencePlayer::fireKeysUpTo(double t) {
    const long run = generation_;
    Ref<SequencePlayer> self(this);
    while (asset && nextKey_ < order_.size()) {
        size_t k = order_[nextKey_];
        // The asset's key list shrank under us: the rest cannot be trusted.
        if (k >= asset->keys.size()) {
            nextKey_ = order_.size();
            break;
        }
        if (asset->keys[k].time > t) break;
        // Moved on before the calls, so a pause in them does not repeat this key on resume and a
        // setTime() in them is not overwritten.
        ++nextKey_;
        std::string name = asset->keys[k].name;
        if (!fire(name)) return false;
        // The calls may have destroyed, paused, stopped or moved this player.
        if (!self || run != generation_ || state_ != State::Playing) return false;
    }
    return true;
}

bool SequencePlayer::fire(const std::string& name) {
    Ref<SequencePlayer> self(this);
    const long run = generation_;
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].key != name) continue;
        Event<> calls = bindings[i].calls;  // the list may change during the calls
        calls.invoke();
        // A moved or ended run skips the key's remaining bindings and keyReached; a mere pause
        // does not, as it leaves generation_ alone.
        if (!self || run != generation_) return false;
    }
    keyReached.invoke(name);
    return static_cast<bool>(self);
}

void SequencePlayer::finish() {
    state_ = State::Stopped;
    ++generation_;
    stopped.invoke();
}

}  // namespace engine
