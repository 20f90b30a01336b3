/*
 * Ties tween settings to scene data by giving the enum values their text names and registering
 * each field of an animation under a name. The enumNames() overloads are told apart by parameter
 * type alone; the value passed is ignored.
 */
#include "engine/tween/TweenAnimation.h"

namespace engine {

std::span<const EnumName> enumNames(TweenKind) {
    // Static because the returned span only points at the array, which must outlive the call.
    static const EnumName names[] = {
        {"Move", static_cast<int>(TweenKind::Move)},
        {"Scale", static_cast<int>(TweenKind::Scale)},
        {"Rotate", static_cast<int>(TweenKind::Rotate)},
        {"Fade", static_cast<int>(TweenKind::Fade)},
    };
    return names;
}

std::span<const EnumName> enumNames(TweenLoop) {
    static const EnumName names[] = {
        {"None", static_cast<int>(TweenLoop::None)},
        {"Loop", static_cast<int>(TweenLoop::Loop)},
        {"PingPong", static_cast<int>(TweenLoop::PingPong)},
    };
    return names;
}

void TweenAnimation::describe(Record<TweenAnimation>& r) {
    // The names are separate strings, so renaming a member leaves its data name unchanged, and a
    // new member needs its own line here.
    r.field("id", &TweenAnimation::id);
    r.field("kind", &TweenAnimation::kind);
    r.field("target", &TweenAnimation::target);
    r.field("from", &TweenAnimation::from);
    r.field("to", &TweenAnimation::to);
    r.field("fromAlpha", &TweenAnimation::fromAlpha);
    r.field("toAlpha", &TweenAnimation::toAlpha);
    r.field("fromCurrent", &TweenAnimation::fromCurrent);
    r.field("duration", &TweenAnimation::duration);
    r.field("delay", &TweenAnimation::delay);
    r.field("loop", &TweenAnimation::loop);
    r.field("loops", &TweenAnimation::loops);
    r.field("ease", &TweenAnimation::ease);
    r.field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale);
    r.field("autoPlay", &TweenAnimation::autoPlay);
    r.field("onComplete", &TweenAnimation::onComplete);
}

}  // namespace engine
