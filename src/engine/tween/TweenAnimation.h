#pragma once
// One tween animation of a TweenPlayer as scene data describes it: what it animates,
// between which values, for how long, how it repeats and eases. Addressed by `id`.
#include <span>
#include <string>

#include "engine/Describe.h"
#include "engine/tween/TweenEase.h"

namespace engine {

// What the animation drives on its target.
enum class TweenKind {
    Move,    // local position
    Scale,   // local scale
    Rotate,  // local Euler angles in degrees (0 -> 360 spins a full turn)
    Fade,    // alpha of the target's CanvasGroup, else of its Image, else the player's own
};
std::span<const EnumName> enumNames(TweenKind);

enum class TweenLoop {
    None,      // plays once
    Loop,      // starts over from `from` after each cycle
    PingPong,  // runs back to `from` on every second cycle
};
std::span<const EnumName> enumNames(TweenLoop);

struct TweenAnimation {
    // Scene-data fields:
    //   id              name the game plays it by ("0", "1", ...); several may share one
    //   kind            Move, Scale, Rotate or Fade
    //   target          object animated; null: the player's own object
    //   from, to        start and end values of Move (local metres), Scale (factors) and
    //                   Rotate (local Euler degrees)
    //   fromAlpha, toAlpha  start and end alpha of Fade, 0..1
    //   fromCurrent     start from the target's value at the first play instead of `from`
    //                   (restarts go back to that captured value)
    //   duration        seconds of one cycle; 0 jumps to the end value
    //   delay           seconds waited after play or restart before the value moves
    //   loop            None, Loop or PingPong
    //   loops           cycles played when looping; -1 plays forever, 0 counts as 1
    //   ease            curve of each cycle (a ping-pong cycle back is the mirror image)
    //   ignoreTimeScale runs in unscaled time (through pauses) instead of scaled time
    //   autoPlay        plays from the start whenever the player is enabled
    //   onComplete      calls made once when a finite animation reaches its end
    std::string id;
    TweenKind kind = TweenKind::Move;
    Ref<SceneObject> target;
    Vector3 from;
    Vector3 to;
    float fromAlpha = 0;
    float toAlpha = 1;
    bool fromCurrent = false;
    float duration = 1;
    float delay = 0;
    TweenLoop loop = TweenLoop::None;
    int loops = -1;
    TweenEase ease = TweenEase::Linear;
    bool ignoreTimeScale = false;
    bool autoPlay = false;
    Event<> onComplete;

    static void describe(Record<TweenAnimation>& r);
};

}  // namespace engine
