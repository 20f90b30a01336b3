#pragma once
// The part of ILocomotive a test stand-in never cares about: no sounds, smoke, sparks,
// bell animator or doors. Stand-ins derive from this and implement only what they record.
#include <vector>

#include "engine/Ref.h"
#include "railway/ILocomotive.h"

namespace testing_support {

class QuietLocomotive : public RailroadSystem::ILocomotive {
public:
    engine::AudioSource* EngineSFX() const override { return nullptr; }
    void EngineSFX(engine::AudioSource*) override {}
    engine::AudioSource* HornSFX() const override { return nullptr; }
    void HornSFX(engine::AudioSource*) override {}
    engine::AudioSource* BellSFX() const override { return nullptr; }
    void BellSFX(engine::AudioSource*) override {}
    engine::ParticleSystem* SmokeParticles() const override { return nullptr; }
    void SmokeParticles(engine::ParticleSystem*) override {}
    std::vector<engine::Ref<engine::ParticleSystem>> BrakingSparksParticles() const override { return {}; }
    void BrakingSparksParticles(std::vector<engine::Ref<engine::ParticleSystem>>) override {}
    engine::Animator* BellAnimator() const override { return nullptr; }
    void BellAnimator(engine::Animator*) override {}
    bool BellOn() const override { return false; }
    RailroadSystem::ITrainDoorsController* DoorsController() override { return nullptr; }
};

}  // namespace testing_support
