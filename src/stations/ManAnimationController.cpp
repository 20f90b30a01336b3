#include "stations/ManAnimationController.h"

void ManAnimationController::describe(engine::Describe<ManAnimationController>& d) {
    // The pose played, by name ("Idle", "TalkingPhone", ...).
    d.field("animationName", &ManAnimationController::animationName);
    // May be empty: a figure without an animator simply plays nothing.
    d.field("m_animator", &ManAnimationController::m_animator);
}

std::string ManAnimationController::StateName(Animations a) {
    for (const engine::EnumName& n : enumNames(a))
        if (n.value == static_cast<int>(a)) return n.name;
    return "";
}

void ManAnimationController::start() {
    engine::Animator* animator = m_animator.get();
    // No animator: nothing to play, and that is not an error.
    if (!animator) return;
    const std::string state = StateName(animationName);
    if (state.empty()) {
        engine().log().warning("ManAnimationController on '" + sceneObject().name() + "' has an unknown animationName");
        return;
    }
    animator->play(state);
}
