#pragma once
// The particle systems of a locomotive (smoke, one spark system per braking wheel) and the
// smoke's emission range; the record a TrainParticles drives.
#include <vector>

#include "engine/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace RailroadSystem {

struct VFX {
    engine::Ref<engine::ParticleSystem> smokeParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> brakingSparksParticles;
    // Smoke particles per second at idle and at full throttle; TrainParticles keeps them
    // as absolute values.
    float minSmokeEmission = 2;
    float maxSmokeEmission = 60;
};

}  // namespace RailroadSystem
