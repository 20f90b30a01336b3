#pragma once
// On any character figure: plays one fixed animator state, named after its pose, once on
// the first frame.
#include <span>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Animator.h"

class ManAnimationController : public engine::Component {
public:
    enum class Animations { Idle = 0, TalkingPhone = 1, Sit1 = 2, Sit0 = 3, ListenMusic = 4, Talking = 5, Walk = 6 };
    friend std::span<const engine::EnumName> enumNames(Animations) {
        static const engine::EnumName names[] = {{"Idle", 0},        {"TalkingPhone", 1}, {"Sit1", 2}, {"Sit0", 3},
                                                 {"ListenMusic", 4}, {"Talking", 5},      {"Walk", 6}};
        return names;
    }
    // The animator state of a pose: its name spelled exactly; "" for a value out of range.
    static std::string StateName(Animations a);

    Animations animationName = Animations::Idle;
    engine::Ref<engine::Animator> m_animator;

    static void describe(engine::Describe<ManAnimationController>& d);

    void start() override;
};
