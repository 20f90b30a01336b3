#pragma once
// Plays a railway vehicle's engine, wheel and brake sounds from its speed, brake, throttle
// and engine state, once a frame. Locomotives and wagons each own one.
#include "railway/SFX.h"

namespace RailroadSystem {

class TrainAudio {
public:
    TrainAudio() = default;
    explicit TrainAudio(SFX sfx) : _sfx(std::move(sfx)) {}

    const SFX& Sfx() const { return _sfx; }

    // currentSpeed in the vehicle's speed unit; brake 0..1; accleration is the throttle.
    // Missing sources are skipped one by one.
    void UpdateSFX(float currentSpeed, float brake, float accleration, bool enginesOn, bool isGrounded);

private:
    void UpdateEngine(float t, bool enginesOn);
    void UpdateWheels(float t, float absoluteSpeed);
    void UpdateBrakes(float absoluteSpeed, float brake, float accleration);

    SFX _sfx;
};

}  // namespace RailroadSystem
