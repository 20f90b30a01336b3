#pragma once
// Base of behaviours attached to animator states: a component on the animator's own
// object, told when one of its states is entered and left. Subclasses override the two
// hooks and take over the "states" field with d.inherit<AnimatorStateBehaviour>().
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Describe.h"

namespace engine {

class Animator;

class AnimatorStateBehaviour : public Component {
public:
    static void describe(Describe<AnimatorStateBehaviour>& d);

    virtual void onStateEnter(Animator& animator, const std::string& state) {
        (void)animator;
        (void)state;
    }
    virtual void onStateExit(Animator& animator, const std::string& state) {
        (void)animator;
        (void)state;
    }

    // Attached to no state in particular means attached to every state.
    bool attachedTo(std::string_view state) const;
    void attachToState(std::string state);
    const std::vector<std::string>& states() const { return states_; }

private:
    std::vector<std::string> states_;
};

}  // namespace engine
