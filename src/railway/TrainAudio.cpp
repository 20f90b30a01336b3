/*
 * Maps speed, brake, throttle and engine state onto three looping decisions: pitch, start and
 * stop. UpdateSFX derives one pitch factor from the absolute speed and hands it to the engine and
 * wheels; the brakes work from thresholds instead. No state is kept here between calls: whether a
 * source is already playing is asked of the source itself.
 */
#include "railway/TrainAudio.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/Mathf.h"

namespace RailroadSystem {

using engine::Mathf::clamp01;
using engine::Mathf::lerp;

namespace {
// A station stop lets the brakes squeal even with the throttle open.
bool StationStopInProgress() {
    GameManager* gm = GameManager::Instance.get();
    return gm && gm->isStationStoping;
}

void Play(engine::AudioSource& source) {
    if (!source.isPlaying()) source.play();
}

void Stop(engine::AudioSource& source) {
    if (source.isPlaying()) source.stop();
}
}  // namespace

void TrainAudio::UpdateSFX(float currentSpeed, float brake, float accleration, bool enginesOn, bool isGrounded) {
    const float absoluteSpeed = std::fabs(currentSpeed);
    // Full pitch from 100 speed units up.
    const float t = clamp01(absoluteSpeed * 0.01f);
    // Runs before the ground check, so a derailed vehicle still has its engine sound. At speed -50
    // the factor is 0.5, the same as at 50.
    UpdateEngine(t, enginesOn);
    // Off the rails nothing rolls or brakes.
    if (!isGrounded) {
        if (engine::AudioSource* wheels = _sfx.wheelsSFX.get()) Stop(*wheels);
        if (engine::AudioSource* brakes = _sfx.brakesSFX.get()) Stop(*brakes);
        return;
    }
    UpdateWheels(t, absoluteSpeed);
    UpdateBrakes(absoluteSpeed, brake, accleration);
}

void TrainAudio::UpdateEngine(float t, bool enginesOn) {
    engine::AudioSource* source = _sfx.engineSFX.get();
    if (!source) return;
    // The pitch is set even with the engine off, so a restart begins at the pitch for the current
    // speed.
    source->setPitch(lerp(_sfx.idleEnginePitch, _sfx.maxEnginePitch, t));
    if (enginesOn) Play(*source);
    else Stop(*source);
}

void TrainAudio::UpdateWheels(float t, float absoluteSpeed) {
    engine::AudioSource* source = _sfx.wheelsSFX.get();
    if (!source) return;
    source->setPitch(lerp(_sfx.minWheelsPitch, _sfx.maxWheelsPitch, t));
    if (absoluteSpeed >= 1 && !source->isPlaying()) source->play();
    else if (absoluteSpeed <= 1 && source->isPlaying()) source->stop();
}

void TrainAudio::UpdateBrakes(float absoluteSpeed, float brake, float accleration) {
    engine::AudioSource* source = _sfx.brakesSFX.get();
    if (!source) return;
    const bool stationStop = StationStopInProgress();
    const bool playing = source->isPlaying();
    // Squeal: braking hard while moving, with the throttle closed or in a station stop.
    if (!playing && absoluteSpeed >= 0.5f && brake > 0.5f && (accleration <= 0 || stationStop)) {
        source->play();
        return;
    }
    if (!playing) return;
    // A brake of exactly 0.5 neither starts nor ends the squeal: starting needs more than 0.5,
    // ending needs less.
    const bool released = brake < 0.5f;
    const bool stopped = absoluteSpeed <= 0.5f;
    const bool driving = accleration > 0 && !stationStop;
    if (released || stopped || driving) source->stop();
}

}  // namespace RailroadSystem
