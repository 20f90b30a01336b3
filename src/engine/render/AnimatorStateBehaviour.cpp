/*
 * Keeps the list of state names that decides which animator states a behaviour is told about.
 */
#include "engine/render/AnimatorStateBehaviour.h"

#include <algorithm>

namespace engine {

void AnimatorStateBehaviour::describe(Describe<AnimatorStateBehaviour>& d) {
    d.field("states", &AnimatorStateBehaviour::states_);  // state names; empty = every state
}

bool AnimatorStateBehaviour::attachedTo(std::string_view state) const {
    return states_.empty() || std::find(states_.begin(), states_.end(), state) != states_.end();
}

void AnimatorStateBehaviour::attachToState(std::string state) {
    // The first name added narrows the behaviour from every state to that one, as an empty list
    // matches all.
    if (std::find(states_.begin(), states_.end(), state) == states_.end()) states_.push_back(std::move(state));
}

}  // namespace engine
