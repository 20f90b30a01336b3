#pragma once
// Drives a locomotive's smoke (emission with the throttle, on while the engine runs) and
// its brake sparks (turned to face backwards when the train reverses), once a frame.
#include <vector>

#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "railway/VFX.h"

namespace RailroadSystem {

class TrainParticles {
public:
    TrainParticles() = default;
    // Keeps the emission range as absolute values and the spark systems' objects, whose
    // local rotation follows the direction of travel.
    explicit TrainParticles(VFX vfx);

    const VFX& Vfx() const { return _vfx; }
    const engine::Quaternion& ReversedRotation() const { return _reversedRotation; }

    // speed in metres per second; direction is its sign (1, -1, 0).
    void UpdateVFX(float speed, float acceleration, float brake, bool enginesOn, bool enableSmoke,
                   bool enableBrakingSparks, int direction);

private:
    void UpdateSmoke(float acceleration, bool enginesOn);
    void UpdateSparks(float speed, float acceleration, float brake, bool enableBrakingSparks, int direction);
    void StopAllSparks();

    VFX _vfx;
    // One per spark system, same order; null where the system is missing.
    std::vector<engine::Ref<engine::SceneObject>> _sparksTransforms;
    engine::Quaternion _reversedRotation = engine::Quaternion::angleAxis(180, engine::Vector3::up());
};

}  // namespace RailroadSystem
