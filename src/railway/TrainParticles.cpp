/*
 * Sets a train's smoke and brake sparks from the driving values passed to UpdateVFX, smoke first
 * and then sparks. Each system's current state is read before play, stop or a new rate is sent, so
 * calling it every frame with steady values does not restart anything. Missing particle systems
 * are skipped.
 */
#include "railway/TrainParticles.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

namespace RailroadSystem {

TrainParticles::TrainParticles(VFX vfx) : _vfx(std::move(vfx)) {
    _vfx.minSmokeEmission = std::fabs(_vfx.minSmokeEmission);
    _vfx.maxSmokeEmission = std::fabs(_vfx.maxSmokeEmission);
    _sparksTransforms.reserve(_vfx.brakingSparksParticles.size());
    for (const auto& sparks : _vfx.brakingSparksParticles) {
        engine::ParticleSystem* system = sparks.get();
        _sparksTransforms.emplace_back(system ? &system->sceneObject() : nullptr);
    }
}

void TrainParticles::UpdateVFX(float speed, float acceleration, float brake, bool enginesOn, bool enableSmoke,
                               bool enableBrakingSparks, int direction) {
    // With enableSmoke false the smoke is left as it is; a playing system is not stopped.
    if (enableSmoke) UpdateSmoke(acceleration, enginesOn);
    UpdateSparks(speed, acceleration, brake, enableBrakingSparks, direction);
}

void TrainParticles::UpdateSmoke(float acceleration, bool enginesOn) {
    engine::ParticleSystem* smoke = _vfx.smokeParticles.get();
    if (!smoke) return;
    // The rate is set just while the smoke plays, so a system started below keeps its old rate
    // until the next call. With a range of 10 to 50, a throttle of -0.5 gives 30.
    if (smoke->isPlaying()) {
        const float rate = engine::Mathf::lerp(_vfx.minSmokeEmission, _vfx.maxSmokeEmission, std::fabs(acceleration));
        if (rate != smoke->rateOverTime()) smoke->setRateOverTime(rate);
    }
    if (enginesOn && !smoke->isPlaying()) smoke->play();
    else if (!enginesOn && smoke->isPlaying()) smoke->stop();
}

void TrainParticles::UpdateSparks(float speed, float acceleration, float brake, bool enableBrakingSparks,
                                  int direction) {
    GameManager* gm = GameManager::Instance.get();
    // Sparks belong to the game's level: outside one they never play.
    if (!gm) return;
    const bool braking = enableBrakingSparks && acceleration <= 0;
    // Case not covered by either rule: an open throttle puts every spark out.
    if (!braking && !gm->isStationStoping) {
        if (acceleration > 0) StopAllSparks();
        return;
    }
    // Both limits are strict: a speed of exactly 1 or a brake of exactly 0.5 gives no sparks. The
    // absolute speed lets a reversing train spark too.
    const bool wanted = std::fabs(speed) > 1 && brake > 0.5f;
    for (size_t i = 0; i < _vfx.brakingSparksParticles.size(); ++i) {
        engine::ParticleSystem* sparks = _vfx.brakingSparksParticles[i].get();
        if (!sparks) continue;
        if (!wanted) {
            if (sparks->isPlaying()) sparks->stop();
            continue;
        }
        // An open throttle gets this far just during a station stop, and it puts the sparks out
        // there as well.
        if (acceleration > 0) {
            if (sparks->isPlaying()) sparks->stop();
        } else if (!sparks->isPlaying()) {
            sparks->play();
        }
        if (!sparks->isPlaying()) continue;
        if (i >= _sparksTransforms.size()) continue;
        if (engine::SceneObject* o = _sparksTransforms[i].get())
            o->transform().setLocalRotation(direction < 0 ? _reversedRotation : engine::Quaternion::identity());
    }
}

void TrainParticles::StopAllSparks() {
    for (size_t i = 0; i < _vfx.brakingSparksParticles.size(); ++i)
        if (engine::ParticleSystem* sparks = _vfx.brakingSparksParticles[i].get())
            if (sparks->isPlaying()) sparks->stop();
}

}  // namespace RailroadSystem
