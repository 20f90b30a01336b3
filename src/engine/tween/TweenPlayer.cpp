#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Where a run stands: the linear progress of its current cycle and whether it is over.
struct Position {
    float fraction = 0;
    bool finished = false;
};

long cycleCount(const TweenAnimation& a) {
    if (a.loop == TweenLoop::None) return 1;
    return a.loops < 0 ? -1 : std::max(1, a.loops);
}

// The linear progress a finished run rests at: a ping-pong that ends on a cycle back
// rests at its start.
float endFraction(const TweenAnimation& a) {
    long cycles = cycleCount(a);
    if (a.loop == TweenLoop::PingPong && cycles > 0 && (cycles - 1) % 2 == 1) return 0;
    return 1;
}

Position positionAt(const TweenAnimation& a, double active) {
    // No cycle length: nothing to interpolate (and no division by it).
    if (a.duration <= 0) return {endFraction(a), true};
    const double d = a.duration;
    const double cycle = std::floor(active / d);
    const long cycles = cycleCount(a);
    if (cycles > 0 && cycle >= static_cast<double>(cycles)) return {endFraction(a), true};
    double local = (active - cycle * d) / d;
    bool back = a.loop == TweenLoop::PingPong && std::fmod(cycle, 2.0) == 1.0;
    return {static_cast<float>(back ? 1 - local : local), false};
}

}  // namespace

void TweenPlayer::describe(Describe<TweenPlayer>& d) {
    d.field("animations", &TweenPlayer::animations);
    d.field("alpha", &TweenPlayer::alpha);
    d.method("play", &TweenPlayer::play);
    d.method("restart", &TweenPlayer::restart);
    d.method("pause", &TweenPlayer::pause);
    d.method("playAll", &TweenPlayer::playAll);
    d.method("restartAll", &TweenPlayer::restartAll);
    d.method("pauseAll", &TweenPlayer::pauseAll);
    d.method("pauseEverywhere", &TweenPlayer::pauseEverywhere);
}

void TweenPlayer::onEnable() {
    syncStates();
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].autoPlay) begin(i);
}

void TweenPlayer::update() {
    syncStates();
    for (size_t i = 0; i < animations.size() && i < states_.size(); ++i) {
        if (states_[i].phase != Phase::Playing) continue;  // idle, paused or finished
        const double dt = animations[i].ignoreTimeScale ? time().unscaledDeltaTime() : time().deltaTime();
        if (!advance(i, dt)) continue;
        // A finished animation reports it; the calls may restart it, change the list or
        // destroy this player, so nothing of it is held across them.
        Event<> done = animations[i].onComplete;
        Ref<TweenPlayer> self(this);
        done.invoke();
        if (!self || !isActiveAndEnabled()) return;
        syncStates();
    }
}

template <class Fn>
void TweenPlayer::forEachWithId(const std::string& id, const char* what, Fn fn) {
    syncStates();
    bool any = false;
    for (size_t i = 0; i < animations.size(); ++i) {
        if (animations[i].id != id) continue;
        any = true;
        fn(i);
    }
    if (!any)
        engine().log().warning("TweenPlayer on \"" + sceneObject().name() + "\": " + what + ": no animation with id \"" + id + "\"");
}

void TweenPlayer::play(const std::string& id) {
    forEachWithId(id, "play", [this](size_t i) {
        State& s = states_[i];
        if (s.phase == Phase::Playing) return;
        if (s.phase == Phase::Paused) {
            s.phase = Phase::Playing;
            return;
        }
        begin(i);
    });
}

void TweenPlayer::restart(const std::string& id) {
    forEachWithId(id, "restart", [this](size_t i) { begin(i); });
}

void TweenPlayer::pause(const std::string& id) {
    forEachWithId(id, "pause", [this](size_t i) {
        if (states_[i].phase == Phase::Playing) states_[i].phase = Phase::Paused;
    });
}

bool TweenPlayer::isPlaying(const std::string& id) const {
    for (size_t i = 0; i < animations.size() && i < states_.size(); ++i)
        if (animations[i].id == id && states_[i].phase == Phase::Playing) return true;
    return false;
}

void TweenPlayer::playAll() {
    syncStates();
    for (size_t i = 0; i < animations.size(); ++i) {
        if (states_[i].phase == Phase::Paused) states_[i].phase = Phase::Playing;
        else if (states_[i].phase != Phase::Playing) begin(i);
    }
}

void TweenPlayer::restartAll() {
    syncStates();
    for (size_t i = 0; i < animations.size(); ++i) begin(i);
}

void TweenPlayer::pauseAll() {
    syncStates();
    for (State& s : states_)
        if (s.phase == Phase::Playing) s.phase = Phase::Paused;
}

void TweenPlayer::pauseAllWithId(Engine& engine, const std::string& id) {
    // Inactive players count too: their animations are frozen, not finished.
    for (TweenPlayer* p : engine.findObjectsOfType<TweenPlayer>(true)) {
        p->syncStates();
        for (size_t i = 0; i < p->animations.size(); ++i)
            if (p->animations[i].id == id && p->states_[i].phase == Phase::Playing) p->states_[i].phase = Phase::Paused;
    }
}

void TweenPlayer::pauseEverywhere(const std::string& id) { pauseAllWithId(engine(), id); }

void TweenPlayer::syncStates() {
    // Code may add or drop animations at any time; their run states follow the list.
    if (states_.size() != animations.size()) states_.resize(animations.size());
}

void TweenPlayer::begin(size_t i) {
    syncStates();
    const TweenAnimation& a = animations[i];
    State& s = states_[i];
    if (a.duration < 0 || (a.duration == 0 && a.loop != TweenLoop::None))
        engine().log().warning("TweenPlayer on \"" + sceneObject().name() + "\": animation \"" + a.id +
                               "\" needs a duration above 0; it jumps to its end");
    SceneObject* target = targetOf(a);
    if (a.fromCurrent && !s.captured && target) {
        // Captured once, so every restart goes back to the same start.
        s.startVector = currentVector(a, *target);
        s.startAlpha = currentAlpha(*target);
        s.captured = true;
    } else if (!a.fromCurrent) {
        s.startVector = a.from;
        s.startAlpha = a.fromAlpha;
    }
    s.elapsed = 0;
    s.phase = Phase::Playing;
    apply(i, 0);
}

bool TweenPlayer::advance(size_t i, double dt) {
    const TweenAnimation& a = animations[i];
    State& s = states_[i];
    s.elapsed += dt;
    const double active = s.elapsed - std::max(0.0f, a.delay);
    if (active < 0) return false;  // still waiting out the delay at the start value
    Position p = positionAt(a, active);
    apply(i, evaluateEase(a.ease, p.fraction));
    if (!p.finished) return false;
    s.phase = Phase::Completed;
    return true;
}

void TweenPlayer::apply(size_t i, float progress) {
    const TweenAnimation& a = animations[i];
    const State& s = states_[i];
    SceneObject* target = targetOf(a);
    if (!target) return;
    Transform& t = target->transform();
    switch (a.kind) {
        case TweenKind::Move: t.setLocalPosition(Vector3::lerpUnclamped(s.startVector, a.to, progress)); return;
        case TweenKind::Scale: t.setLocalScale(Vector3::lerpUnclamped(s.startVector, a.to, progress)); return;
        case TweenKind::Rotate: t.setLocalEulerAngles(Vector3::lerpUnclamped(s.startVector, a.to, progress)); return;
        case TweenKind::Fade: writeAlpha(*target, Mathf::clamp01(Mathf::lerpUnclamped(s.startAlpha, a.toAlpha, progress))); return;
    }
}

SceneObject* TweenPlayer::targetOf(const TweenAnimation& a) {
    if (SceneObject* o = a.target.get()) return o;
    // A target that was set and has since been destroyed animates nothing.
    return a.target.expired() ? nullptr : &sceneObject();
}

Vector3 TweenPlayer::currentVector(const TweenAnimation& a, SceneObject& target) const {
    const Transform& t = target.transform();
    switch (a.kind) {
        case TweenKind::Move: return t.localPosition();
        case TweenKind::Scale: return t.localScale();
        case TweenKind::Rotate: return t.localEulerAngles();
        case TweenKind::Fade: break;
    }
    return {};
}

// A fade drives the target's canvas group if it has one, else its image's colour, else
// this player's own `alpha`.
float TweenPlayer::currentAlpha(SceneObject& target) const {
    if (auto* g = target.component<CanvasGroup>()) return g->alpha();
    if (auto* i = target.component<Image>()) return i->color.a;
    return alpha;
}

void TweenPlayer::writeAlpha(SceneObject& target, float value) {
    if (auto* g = target.component<CanvasGroup>()) {
        g->setAlpha(value);
        return;
    }
    if (auto* i = target.component<Image>()) {
        i->color.a = value;
        return;
    }
    alpha = value;
}

}  // namespace engine
