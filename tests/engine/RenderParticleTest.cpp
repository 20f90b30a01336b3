/*
 * Runs a particle system through simulated time and checks how many particles it has emitted, how
 * many are alive and whether it counts as playing. The fixture sets up the component on an
 * inactive object and then activates it, so a test starts from a stopped system whose particles
 * live two seconds. Tests change settings, advance the world and compare the totals.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "support/World.h"

using namespace testing_support;
using engine::ParticleSystem;

namespace {

struct ParticleSystemTest : ::testing::Test {
    World w;
    engine::SceneObject& smoke = w->createObject("smoke");
    ParticleSystem* ps = nullptr;

    ParticleSystemTest() {
        // Play-on-awake has to be off before the object becomes active, otherwise activation could
        // start the system before a test has set it up.
        smoke.setActive(false);
        ps = &smoke.addComponent<ParticleSystem>();
        ps->setPlayOnAwake(false);
        ps->setStartLifetime(2);
        smoke.setActive(true);
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndFollowsRateChanges) {
    ps->setRateOverTime(30);
    ps->play();
    w.run(1);
    EXPECT_NEAR(ps->totalEmitted(), 30, 1);
    ps->setRateOverTime(60);
    w.run(1);
    // 30 from the first second plus 60 from the second gives 90.
    EXPECT_NEAR(ps->totalEmitted(), 90, 1);
    ps->setRateOverTime(-5);
    EXPECT_EQ(ps->rateOverTime(), 0);
    long before = ps->totalEmitted();
    w.run(1);
    EXPECT_EQ(ps->totalEmitted(), before);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndTheLiveParticlesDieOfAge) {
    ps->setRateOverTime(10);
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    w.run(1);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    size_t live = ps->particleCount();
    EXPECT_GT(live, 5u);
    long emitted = ps->totalEmitted();
    w.run(1.5);
    EXPECT_EQ(ps->totalEmitted(), emitted);
    EXPECT_GT(ps->particleCount(), 0u) << "the youngest are 1.5 s old of 2";
    w.run(0.6);
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationAndPlaysUntilItsLastParticleDies) {
    ps->setLooping(false);
    ps->setDuration(0.5f);
    ps->setRateOverTime(40);
    ps->play();
    // 40 per second for 0.5 s gives 20. The last is born near 0.5 s and dies near 2.5 s, so the
    // system still plays at 1 s and has ended at 3 s.
    w.run(1);
    EXPECT_NEAR(ps->totalEmitted(), 20, 1);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    w.run(2);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, DeactivationClearsItAndPlayOnAwakeRestartsIt) {
    ps->setPlayOnAwake(true);
    ps->play();
    w.run(1);
    EXPECT_GT(ps->particleCount(), 0u);
    smoke.setActive(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0u);
    smoke.setActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesNeverExceedTheCapAndTheLostOnesAreNotCounted) {
    ps->setRateOverTime(1e6f);
    ps->play();
    w.step(3);
    EXPECT_EQ(ps->particleCount(), 1000u);
    EXPECT_EQ(ps->totalEmitted(), 1000);
    ps->emit(5);
    EXPECT_EQ(ps->particleCount(), 1000u);
}

}  // namespace
