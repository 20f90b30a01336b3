#pragma once
// A visual wheel of a locomotive or wagon: the vehicle hands it the speed and the brake
// each frame, and a visual wheel turns about its own x axis to match the speed.
#include "engine/Describe.h"
#include "engine/Engine.h"

namespace RailroadSystem {

class TrainWheel_v3 : public engine::Component {
public:
    static void describe(engine::Describe<TrainWheel_v3>& d);

    bool visualWheels = true;
    float radius = 0.5f;

    void update() override;

    // Metres per second, signed.
    float Speed() const { return _speed; }
    void Speed(float metresPerSecond) { _speed = metresPerSecond; }
    // 0 ... 1.
    float Brake() const { return _brake; }
    void Brake(float brake) { _brake = brake; }
    float BrakingDecelerationRate() const { return _brakingDecelerationRate; }
    void BrakingDecelerationRate(float rate) { _brakingDecelerationRate = rate; }
    // Degrees per second about the wheel's x axis at the last frame.
    float AngularSpeed() const { return _angularSpeed; }

private:
    float _speed = 0;
    float _brake = 0;
    float _brakingDecelerationRate = 0;
    float _angularSpeed = 0;
};

}  // namespace RailroadSystem
