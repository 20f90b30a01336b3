#pragma once
// Plays animation states by name. Parameter-driven transitions are not modelled: a state
// changes when it is played, when a trigger mapped to a state is set, or when a timed
// state (length > 0 with a next state) has run its length.
//
// Behaviours (AnimatorStateBehaviour components on this object) are told onStateExit
// when their state is left, which happens when another state plays or when the animator
// is disabled or its object deactivated; then onStateEnter of the new state. A disabled
// animator has no state: enabling it enters the state played while it was off, else the
// default state. Playing the current state again restarts its time without leaving it.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Ref.h"

namespace engine {

class AnimatorStateBehaviour;

// A state of the animator's list.
struct AnimatorState {
    std::string name;
    float length = 0;  // seconds at speed 1; 0 = the state holds until something else plays
    std::string next;  // played when a timed state has run its length; "" = hold the last pose
    static void describe(Record<AnimatorState>& r) {
        r.field("name", &AnimatorState::name);
        r.field("length", &AnimatorState::length);
        r.field("next", &AnimatorState::next);
    }
};

// Setting `trigger` plays `state`.
struct AnimatorTrigger {
    std::string trigger;
    std::string state;
    static void describe(Record<AnimatorTrigger>& r) {
        r.field("trigger", &AnimatorTrigger::trigger);
        r.field("state", &AnimatorTrigger::state);
    }
};

class Animator : public Component {
public:
    static void describe(Describe<Animator>& d);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Leaves the current state and enters `state`. With a state list, names not on it are
    // warned about and ignored. While the animator is off, the state waits for enabling.
    void play(const std::string& state);
    // "" while the animator is off or before any state played.
    const std::string& currentStateName() const { return current_; }
    bool isInState(std::string_view state) const { return !current_.empty() && current_ == state; }
    // Seconds spent in the current state, scaled by speed.
    float stateTime() const { return stateTime_; }

    void setBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool getBool(std::string_view name) const;

    // A trigger mapped to a state plays it at once when the animator is on (the trigger
    // is used up), or on the next enable. An unmapped trigger stays set until reset.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(std::string_view name) const { return triggers_.count(name) > 0; }

    // Building an animator in code (scene data fills the same lists).
    void setDefaultState(std::string state) { defaultState_ = std::move(state); }
    void addState(AnimatorState state) { states_.push_back(std::move(state)); }
    void mapTrigger(std::string trigger, std::string state) { triggerTable_.push_back({std::move(trigger), std::move(state)}); }

    // Never below 0: time in a state does not run backwards.
    float speed() const { return speed_ > 0 ? speed_ : 0; }
    void setSpeed(float s) { speed_ = s; }

private:
    const AnimatorState* findState(std::string_view name) const;
    bool knows(std::string_view state) const;
    void enter(const std::string& state);
    void leave();
    void applyPendingTriggers();
    std::vector<Ref<AnimatorStateBehaviour>> behavioursOf(const std::string& state) const;

    std::string defaultState_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTrigger> triggerTable_;
    float speed_ = 1;
    bool unscaledTime_ = false;

    std::string current_;
    std::string pending_;  // played while off
    float stateTime_ = 0;
    long change_ = 0;  // counts enters and leaves, so a hook that plays a state wins
    std::vector<Ref<AnimatorStateBehaviour>> told_;  // told onStateEnter of the current state
    std::set<std::string, std::less<>> bools_;
    std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
