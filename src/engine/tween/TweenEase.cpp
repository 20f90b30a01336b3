/*
 * Reshapes linear progress with closed-form curves and keeps no state. evaluateEase() clamps its
 * input, answers both ends directly and picks a formula for what lies between. The Out forms of
 * quad, cubic, sine and back mirror their In forms as 1 - f(1 - t).
 */
#include "engine/tween/TweenEase.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

std::span<const EnumName> enumNames(TweenEase) {
    static const EnumName names[] = {
        {"Linear", static_cast<int>(TweenEase::Linear)},       {"InQuad", static_cast<int>(TweenEase::InQuad)},
        {"OutQuad", static_cast<int>(TweenEase::OutQuad)},     {"InOutQuad", static_cast<int>(TweenEase::InOutQuad)},
        {"InCubic", static_cast<int>(TweenEase::InCubic)},     {"OutCubic", static_cast<int>(TweenEase::OutCubic)},
        {"InOutCubic", static_cast<int>(TweenEase::InOutCubic)}, {"InSine", static_cast<int>(TweenEase::InSine)},
        {"OutSine", static_cast<int>(TweenEase::OutSine)},     {"InOutSine", static_cast<int>(TweenEase::InOutSine)},
        {"InBack", static_cast<int>(TweenEase::InBack)},       {"OutBack", static_cast<int>(TweenEase::OutBack)},
        {"OutBounce", static_cast<int>(TweenEase::OutBounce)},
    };
    return names;
}

namespace {

// Sets how far the back curves overshoot: InBack dips to about -0.1 near t = 0.42, and OutBack
// peaks at about 1.1 near 0.58.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, since n equals d squared. The first reaches 1 at t = 1 / 2.75,
// about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 before each returns to 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float evaluateEase(TweenEase ease, float t) {
    t = Mathf::clamp01(t);
    // The end points are exact whatever the curve's rounding, so a finished tween
    // lands precisely on its target value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case TweenEase::Linear: return t;
        case TweenEase::InQuad: return t * t;
        case TweenEase::OutQuad: return 1 - (1 - t) * (1 - t);
        // The factor 2 makes both halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        case TweenEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TweenEase::InCubic: return t * t * t;
        case TweenEase::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        case TweenEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case TweenEase::InSine: return 1 - std::cos(t * Mathf::PI / 2);
        case TweenEase::OutSine: return std::sin(t * Mathf::PI / 2);
        case TweenEase::InOutSine: return 0.5f * (1 - std::cos(t * Mathf::PI));
        case TweenEase::InBack: return t * t * ((kBack + 1) * t - kBack);
        case TweenEase::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case TweenEase::OutBounce: return outBounce(t);
    }
    // Reached only by a value that matches no enumerator; it eases linearly.
    return t;
}

}  // namespace engine
