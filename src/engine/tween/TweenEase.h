#pragma once
// Easing curves of tween animations: map linear progress 0..1 to eased progress.
#include <span>

#include "engine/Describe.h"

namespace engine {

enum class TweenEase {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

std::span<const EnumName> enumNames(TweenEase);

// Eased progress for linear progress t (clamped to 0..1). The back curves overshoot
// slightly outside 0..1 on the way; every curve gives exactly 0 at 0 and 1 at 1.
float evaluateEase(TweenEase ease, float t);

}  // namespace engine
