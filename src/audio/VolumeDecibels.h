#pragma once
// Linear volume (0..1) to mixer decibels. The game uses two conversions on purpose: the
// sound manager's first-frame set-up uses base 10, resume, the HUD music toggle and the
// settings sliders use the natural logarithm. Each call site picks its own.
#include <cmath>

namespace VolumeDecibels {

// The lowest level the game ever stores, and the level its "silence" stands for.
inline constexpr float kQuietestLinear = 0.001f;
// 20 x ln(0.001): what pauses and the music-off button send.
inline constexpr float kMuted = -138.1551f;
// 20 x ln(0.7): the music-on button.
inline constexpr float kMusicOn = -7.133499f;
inline constexpr float kFull = 0.0f;

// A stored or slider value made safe to take a logarithm of: values at or below 0 and NaN
// (a damaged store, a slider whose lower end reaches 0) read as the quietest level, and
// values above 1 as full volume, so the mixer never gets -inf, NaN or a boost.
inline float usableLinear(float v) {
    if (!(v > 0)) return kQuietestLinear;
    return v > 1 ? 1.0f : v;
}

// 20 x log10(v).
inline float fromLinearLog10(float v) { return 20.0f * std::log10(usableLinear(v)); }
// 20 x ln(v).
inline float fromLinearLn(float v) { return 20.0f * std::log(usableLinear(v)); }

}  // namespace VolumeDecibels
