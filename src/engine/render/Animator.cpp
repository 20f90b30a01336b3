#include "engine/render/Animator.h"

#include "engine/Engine.h"
#include "engine/render/AnimatorStateBehaviour.h"

namespace engine {

void Animator::describe(Describe<Animator>& d) {
    d.field("defaultState", &Animator::defaultState_);  // entered on each enable; "" = none until one plays
    d.field("states", &Animator::states_);              // [{"name", "length" (s), "next"}]; empty = any name plays
    d.field("triggers", &Animator::triggerTable_);      // [{"trigger": "Show", "state": "Shown"}]
    d.field("speed", &Animator::speed_);                // multiplier of state time, below 0 reads as 0
    d.field("unscaledTime", &Animator::unscaledTime_);  // state time follows real time (menus shown during a pause)
    d.method("Play", &Animator::play);
    d.method("SetTrigger", &Animator::setTrigger);
    d.method("ResetTrigger", &Animator::resetTrigger);
}

void Animator::onEnable() {
    std::string state = pending_.empty() ? defaultState_ : pending_;
    pending_.clear();
    if (!state.empty()) play(state);
    if (!isActiveAndEnabled()) return;  // an enter hook switched the animator off
    applyPendingTriggers();
}

void Animator::onDisable() { leave(); }

void Animator::update() {
    if (current_.empty()) return;  // nothing playing
    float dt = unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime();
    stateTime_ += dt * speed();
    const AnimatorState* state = findState(current_);
    if (!state || state->length <= 0 || state->next.empty()) return;  // a state that holds
    if (stateTime_ < state->length) return;                           // still running
    play(state->next);
}

const AnimatorState* Animator::findState(std::string_view name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::knows(std::string_view state) const { return !state.empty() && (states_.empty() || findState(state)); }

void Animator::play(const std::string& state) {
    if (!knows(state)) {
        engine().log().warning("Animator on \"" + sceneObject().name() + "\": no state \"" + state + "\"");
        return;
    }
    if (!isActiveAndEnabled()) {
        pending_ = state;
        return;
    }
    if (current_ == state) {
        stateTime_ = 0;
        return;
    }
    leave();
    // An exit hook may have played another state or switched the animator off.
    if (!current_.empty() || !isActiveAndEnabled()) return;
    enter(state);
}

void Animator::enter(const std::string& state) {
    current_ = state;
    stateTime_ = 0;
    told_.clear();
    long mark = ++change_;
    for (auto& r : behavioursOf(state)) {
        if (change_ != mark) return;  // a hook left this state already
        AnimatorStateBehaviour* b = r.get();
        if (!b) continue;
        told_.push_back(r);  // before the call, so a hook that leaves the state still pairs its exit
        b->onStateEnter(*this, state);
    }
}

void Animator::leave() {
    if (current_.empty()) return;
    std::string old = std::move(current_);
    current_.clear();
    stateTime_ = 0;
    ++change_;
    auto told = std::move(told_);
    told_.clear();
    for (auto& r : told)
        if (AnimatorStateBehaviour* b = r.get()) b->onStateExit(*this, old);
}

std::vector<Ref<AnimatorStateBehaviour>> Animator::behavioursOf(const std::string& state) const {
    std::vector<Ref<AnimatorStateBehaviour>> out;
    for (AnimatorStateBehaviour* b : sceneObject().components<AnimatorStateBehaviour>())
        if (b->enabled() && b->attachedTo(state)) out.emplace_back(b);
    return out;
}

void Animator::setBool(std::string_view name, bool value) {
    if (value) bools_.emplace(name);
    else if (auto it = bools_.find(name); it != bools_.end()) bools_.erase(it);
}

bool Animator::getBool(std::string_view name) const { return bools_.count(name) > 0; }

void Animator::setTrigger(const std::string& name) {
    triggers_.insert(name);
    if (!isActiveAndEnabled()) return;  // used on the next enable
    for (const AnimatorTrigger& t : triggerTable_) {
        if (t.trigger != name) continue;
        triggers_.erase(name);
        play(t.state);
        return;
    }
}

void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::applyPendingTriggers() {
    // Walk a copy: a state's hooks may change the table while we play.
    auto table = triggerTable_;
    for (const AnimatorTrigger& t : table) {
        if (!isActiveAndEnabled()) return;
        auto it = triggers_.find(t.trigger);
        if (it == triggers_.end()) continue;
        triggers_.erase(it);
        play(t.state);
    }
}

}  // namespace engine
