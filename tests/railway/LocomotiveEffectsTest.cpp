/*
 * Checks how speed, throttle and brake turn into sounds, smoke, sparks and lights. The TrainAudio
 * tests and most TrainParticles tests put bare sources into an SFX or VFX struct and call the
 * update by hand, which lets them pick any input. The others build a driven train and let its
 * frames feed the same effects. The game manager is not passed to the effects: creating a level
 * board in the world is enough to change what they do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "railway/TrainAudio.h"
#include "railway/TrainParticles.h"
#include "support/Cruise.h"
#include "support/LocomotiveBuilders.h"
#include "support/World.h"

using namespace testing_support;
using engine::Quaternion;
using RailroadSystem::SplineBasedLocomotive;

namespace {

// Makes a source that is silent until told to play, so isPlaying shows what the code under test
// did. It loops, so running past the 30 second clip does not end it.
engine::AudioSource& loopingSource(engine::Engine& e, const std::string& name) {
    auto& s = e.createObject(name).addComponent<engine::AudioSource>();
    s.setPlayOnAwake(false);
    s.setLoop(true);
    s.setClip(std::make_shared<engine::AudioClip>(name, 30.0f));
    return s;
}

engine::ParticleSystem& idleParticles(engine::Engine& e, const std::string& name) {
    engine::SceneObject& o = e.createObject(name);
    // Switched off while the component is added, so play on awake is cleared before activation
    // could start the system.
    o.setActive(false);
    auto& p = o.addComponent<engine::ParticleSystem>();
    p.setPlayOnAwake(false);
    o.setActive(true);
    return p;
}

// Tells whether the object is turned half way round the vertical axis relative to its parent. The
// small tolerance absorbs rounding.
bool isReversed(const engine::SceneObject& o) {
    return Quaternion::angle(o.transform().localRotation(), Quaternion::euler(0, 180, 0)) < 0.01f;
}

bool isIdentity(const engine::SceneObject& o) {
    return Quaternion::angle(o.transform().localRotation(), Quaternion::identity()) < 0.01f;
}

// --- brake squeal ---------------------------------------------------------------------

struct SquealCase {
    const char* name;
    float speed, brake, throttle;
    // wasPlaying matters because starting and stopping have different limits, so equal inputs can
    // end in different states.
    bool stationStop, wasPlaying, expectPlaying;
};

// A squeal needs more to start than to go on: a brake of 0.5 does not start one but keeps a
// running one alive, and 0.4 ends it. Speed counts by magnitude, and a throttle of -0.5 does not
// count as open. A station stop lifts the throttle condition.
TEST(TrainAudio, BrakesSquealWhileBrakingHardWithTheThrottleClosedOrInAStationStop) {
    const SquealCase cases[] = {
        {"hard braking starts it", 10, 1, 0, false, false, true},
        {"reversing counts by magnitude", -10, 1, -0.5f, false, false, true},
        {"open throttle keeps it quiet", 10, 1, 0.5f, false, false, false},
        {"a station stop lets it squeal with the throttle open", 10, 1, 0.5f, true, false, true},
        {"too slow to start", 0.4f, 1, 0, false, false, false},
        {"a half brake is not hard braking", 10, 0.5f, 0, false, false, false},
        {"a released brake stops it", 10, 0.4f, 0, false, true, false},
        {"a half brake keeps it going", 10, 0.5f, 0, false, true, true},
        {"standing stops it", 0.5f, 1, 0, false, true, false},
        {"opening the throttle stops it", 10, 1, 0.5f, false, true, false},
        {"not in a station stop", 10, 1, 0.5f, true, true, true},
    };
    for (const SquealCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        LevelBoard board = levelBoard(w.engine());
        board.game->isStationStoping = c.stationStop;
        RailroadSystem::SFX sfx;
        engine::AudioSource& brakes = loopingSource(w.engine(), "Brakes");
        sfx.brakesSFX = &brakes;
        if (c.wasPlaying) brakes.play();
        RailroadSystem::TrainAudio audio(sfx);
        // The last two arguments, engine on and on the rails, stay true so that the outcome
        // depends on the case's own values.
        audio.UpdateSFX(c.speed, c.brake, c.throttle, true, true);
        EXPECT_EQ(brakes.isPlaying(), c.expectPlaying);
    }
}

TEST(TrainAudio, EngineAndWheelPitchFollowTheSpeedUpTo100AndTheWheelsRollFromOneUnit) {
    World w;
    RailroadSystem::SFX sfx;
    engine::AudioSource& engineSound = loopingSource(w.engine(), "Engine");
    engine::AudioSource& wheels = loopingSource(w.engine(), "Wheels");
    engine::AudioSource& brakes = loopingSource(w.engine(), "Brakes");
    sfx.engineSFX = &engineSound;
    sfx.wheelsSFX = &wheels;
    sfx.brakesSFX = &brakes;
    RailroadSystem::TrainAudio audio(sfx);

    audio.UpdateSFX(50, 0, 1, true, true);
    // The share of 100 sets the pitch: 0.7 + 0.3 x 0.5 for the engine, 0.6 + 0.9 x 0.5 for the
    // wheels.
    EXPECT_FLOAT_EQ(engineSound.pitch(), 0.85f);
    EXPECT_FLOAT_EQ(wheels.pitch(), 1.05f);
    EXPECT_TRUE(engineSound.isPlaying());
    EXPECT_TRUE(wheels.isPlaying());
    // Speed counts by magnitude and is capped at 100, so -250 gives the full share of 1.
    audio.UpdateSFX(-250, 0, 1, true, true);
    EXPECT_FLOAT_EQ(engineSound.pitch(), 1.0f);
    EXPECT_FLOAT_EQ(wheels.pitch(), 1.5f);

    // Two separate reasons for silence: the engine is switched off, and 0.5 is too slow for the
    // wheels to roll.
    audio.UpdateSFX(0.5f, 0, 0, false, true);
    EXPECT_FALSE(engineSound.isPlaying());
    EXPECT_FALSE(wheels.isPlaying());

    // Off the rails only the engine is heard.
    brakes.play();
    // The first call starts the engine and wheels again and keeps the brakes squealing. The second
    // changes nothing but the rails argument, so the silence after it has one cause.
    audio.UpdateSFX(50, 1, 0, true, true);
    audio.UpdateSFX(50, 1, 0, true, false);
    EXPECT_TRUE(engineSound.isPlaying());
    EXPECT_FALSE(wheels.isPlaying());
    EXPECT_FALSE(brakes.isPlaying());

    // Missing sources are skipped.
    RailroadSystem::TrainAudio silent;
    // No assertion is needed: the test passes if the call gets through the unset pointers.
    silent.UpdateSFX(50, 1, 0, true, true);
}

// --- smoke and sparks --------------------------------------------------------------------

TEST(TrainParticles, SmokeRunsWithTheEngineAndThickensWithTheThrottle) {
    World w;
    RailroadSystem::VFX vfx;
    engine::ParticleSystem& smoke = idleParticles(w.engine(), "Smoke");
    vfx.smokeParticles = &smoke;
    vfx.minSmokeEmission = -2;  // kept as absolute values
    vfx.maxSmokeEmission = 60;
    RailroadSystem::TrainParticles particles(vfx);

    // The fourth argument is the engine, the fifth enables smoke and the sixth enables sparks.
    particles.UpdateVFX(0, -0.5f, 0, true, true, true, 0);
    EXPECT_TRUE(smoke.isPlaying());
    particles.UpdateVFX(0, -0.5f, 0, true, true, true, 0);
    // The rate runs from the lower to the upper limit by the size of the throttle: 2 + (60 - 2) x
    // 0.5 = 31. With the lower limit left at -2 it would be 29.
    EXPECT_FLOAT_EQ(smoke.rateOverTime(), 31);
    particles.UpdateVFX(0, 1, 0, true, true, true, 0);
    EXPECT_FLOAT_EQ(smoke.rateOverTime(), 60);
    // Disabled smoke is left alone.
    particles.UpdateVFX(0, 0, 0, false, false, true, 0);
    // The engine is off here, yet the smoke runs on because the update does not touch smoke that
    // is disabled. The next call enables it, and the same engine state stops it.
    EXPECT_TRUE(smoke.isPlaying());
    particles.UpdateVFX(0, 0, 0, false, true, true, 0);
    EXPECT_FALSE(smoke.isPlaying());
}

struct SparkCase {
    const char* name;
    // enableSparks is the caller's switch; a station stop can stand in for it, but a missing board
    // cannot be made up for.
    bool board, stationStop, enableSparks;
    float speed, throttle, brake;
    bool wasPlaying, expectPlaying;
};

// Sparks start when there is a game manager, the train is fast enough, the brake is above a half
// and the throttle is closed. Unlike the squeal, they get no exception for an open throttle in a
// station stop: with 0.5 they go out.
TEST(TrainParticles, SparksFlyWhenBrakingHardAtSpeedInALevel) {
    const SparkCase cases[] = {
        {"hard braking at speed", true, false, true, 10, 0, 1, false, true},
        {"never outside a level", false, false, true, 10, 0, 1, false, false},
        {"too slow", true, false, true, 1, 0, 1, false, false},
        {"a half brake", true, false, true, 10, 0, 0.5f, false, false},
        {"sparks disabled", true, false, false, 10, 0, 1, false, false},
        {"a station stop throws them even when disabled", true, true, false, 10, 0, 1, false, true},
        {"an open throttle in a station stop puts them out", true, true, true, 10, 0.5f, 1, true, false},
        {"an open throttle puts them out", true, false, true, 10, 0.5f, 1, true, false},
        {"slowing down puts them out", true, false, true, 0.5f, 0, 1, true, false},
        {"releasing the brake puts them out", true, false, true, 10, 0, 0.2f, true, false},
    };
    for (const SparkCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // The returned handles can be dropped because the world keeps the board's objects.
        if (c.board) levelBoard(w.engine()).game->isStationStoping = c.stationStop;
        RailroadSystem::VFX vfx;
        std::vector<engine::ParticleSystem*> systems{&idleParticles(w.engine(), "Sparks 0"),
                                                     &idleParticles(w.engine(), "Sparks 1")};
        for (auto* s : systems) {
            vfx.brakingSparksParticles.emplace_back(s);
            // Started before the update, so the case tests whether running sparks are put out.
            if (c.wasPlaying) s->play();
        }
        vfx.brakingSparksParticles.emplace_back(nullptr);  // a missing system is skipped
        RailroadSystem::TrainParticles particles(vfx);
        particles.UpdateVFX(c.speed, c.throttle, c.brake, true, true, c.enableSparks, 1);
        // Both systems are checked, since the update has to reach each entry in the list; the name
        // tells which one failed.
        for (auto* s : systems) EXPECT_EQ(s->isPlaying(), c.expectPlaying) << s->sceneObject().name();
    }
}

TEST(TrainParticles, SparksOfAReversingTrainAreTurnedAround) {
    World w;
    levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    // Starting part of the way along leaves track behind the train to reverse over.
    loco.customStartPosition = 50;
    t.activate();
    t.drive(-1);
    // High enough to reach the cap in one frame: 1e5 / 60 is far more than 70.
    loco.AccelerationRate(1e5f);
    w.step();
    ASSERT_FLOAT_EQ(loco.CurrentSpeed(), -70);

    loco.Acceleration(0);
    w.step();
    for (auto* sparks : t.sparks) {
        EXPECT_TRUE(sparks->isPlaying());
        EXPECT_TRUE(isReversed(sparks->sceneObject()));
    }

    // Braking forwards: the identity again.
    t.drive(1);
    w.step(2);
    // The sparks have to go out first; otherwise those seen in the next braking frame could be
    // left over from reversing.
    for (auto* sparks : t.sparks) EXPECT_FALSE(sparks->isPlaying());
    w.step();
    // If the train were still rolling backwards, the identity check below would test the wrong
    // direction.
    ASSERT_GT(loco.CurrentSpeed(), 0);
    loco.Acceleration(0);
    w.step();
    for (auto* sparks : t.sparks) {
        EXPECT_TRUE(sparks->isPlaying());
        EXPECT_TRUE(isIdentity(sparks->sceneObject()));
    }
}

TEST(LocomotiveEffects, WithoutAGameManagerBrakingSquealsButThrowsNoSparks) {
    // The same braking frame runs with and without a game manager, so a difference in the effects
    // can come only from the board.
    for (bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "in a level" : "no GameManager");
        World w;
        if (inLevel) levelBoard(w.engine());
        DrivenTrain t = drivenTrain(w.engine());
        t.activate();
        cruiseAt70(w, t);
        t.locomotive->Acceleration(0);
        w.step();
        // 70 / 70 x 40 + 20: the default rule applies in both worlds.
        EXPECT_FLOAT_EQ(t.locomotive->BrakingDecelerationRate(), 60);
        EXPECT_TRUE(t.brakes->isPlaying());
        for (auto* sparks : t.sparks) EXPECT_EQ(sparks->isPlaying(), inLevel);
    }
}

TEST(LocomotiveEffects, EachFrameFeedsTheWheelsAndRunsEngineWheelAndSmokeEffects) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);
    w.step();

    for (auto* wheel : t.wheelScripts) {
        // The wheels are fed metres per second, so 70 km/h arrives as about 19.44.
        EXPECT_NEAR(wheel->Speed(), 70 / 3.6f, 1e-3);
        EXPECT_FLOAT_EQ(wheel->Brake(), 0);
    }
    EXPECT_TRUE(t.engine->isPlaying());
    EXPECT_TRUE(t.wheels->isPlaying());
    // The speed share is 70 / 100, so the pitch is 0.7 + 0.3 x 0.7 = 0.91.
    EXPECT_FLOAT_EQ(t.engine->pitch(), 0.7f + 0.3f * 0.7f);
    EXPECT_TRUE(t.smoke->isPlaying());
    EXPECT_FLOAT_EQ(t.smoke->rateOverTime(), 60);

    loco.Acceleration(0);
    w.step();
    // The brake value reaches the wheels in the same frame in which the throttle closes.
    for (auto* wheel : t.wheelScripts) EXPECT_FLOAT_EQ(wheel->Brake(), 1);
    loco.EnginesOn(false);
    // Braking from 70 takes under three seconds, so the train stands by then. Wheels and squeal
    // end for lack of speed, engine sound and smoke because the engine is off.
    w.run(3);
    EXPECT_FALSE(t.engine->isPlaying());
    EXPECT_FALSE(t.wheels->isPlaying());
    EXPECT_FALSE(t.smoke->isPlaying());
    EXPECT_FALSE(t.brakes->isPlaying());
}

TEST(LocomotiveEffects, LightsToggleOnTheLocomotiveAndEveryConnectedWagon) {
    World w;
    DrivenTrain t = drivenTrain(w.engine(), {.wagons = 2});
    std::vector<engine::Light*> wagonLights;
    for (auto* f : t.wagons) {
        // The builder hands the wagons out through a more general type, and the lights setter is
        // reached through the wagon type.
        auto* wagon = dynamic_cast<RailroadSystem::SplineBasedWagon*>(f);
        ASSERT_NE(wagon, nullptr);
        wagonLights.push_back(&w->createObject("Wagon light", &wagon->sceneObject()).addComponent<engine::Light>());
        wagon->ExternalLights({wagonLights.back()});
    }
    t.activate();
    // The locomotive reaches the wagon lights through this list; with an empty one the checks
    // below would fail for an unrelated reason.
    ASSERT_EQ(t.locomotive->ConnectedWagons().size(), 2u);

    t.locomotive->ToggleLights();
    for (auto* l : t.externalLights) EXPECT_FALSE(l->enabled());
    for (auto* l : wagonLights) EXPECT_FALSE(l->enabled());
    // The two toggles are independent: switching the outer lights off leaves the inner ones on.
    for (auto* l : t.internalLights) EXPECT_TRUE(l->enabled());
    t.locomotive->ToggleInternalLights();
    for (auto* l : t.internalLights) EXPECT_FALSE(l->enabled());
    t.locomotive->ToggleLights();
    for (auto* l : wagonLights) EXPECT_TRUE(l->enabled());

    // A wagon destroyed in between is skipped.
    w->destroy(t.wagons[0]->sceneObject());
    // Gives the destruction a frame to take effect before the locomotive goes through its wagons
    // again.
    w.step();
    t.locomotive->ToggleLights();
    // Only the surviving wagon's light is read. The first light hung under the destroyed wagon, so
    // its pointer must not be followed any more.
    EXPECT_FALSE(wagonLights[1]->enabled());
}

TEST(LocomotiveEffects, TheHornIsNotRestartedAndTheBellTogglesItsAnimator) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();

    loco.Honk();
    // Thirty frames are half a second, so the horn is well into its clip and a restart would show
    // as a jump back to the beginning.
    w.step(30);
    const double into = t.horn->time();
    ASSERT_GT(into, 0.3);
    loco.Honk();
    // No frame runs between the two readings, so the times must match exactly.
    EXPECT_DOUBLE_EQ(t.horn->time(), into);

    loco.ToogleBell();
    EXPECT_TRUE(loco.BellOn());
    // The locomotive's own flag and the animator's parameter must change together; the parameter
    // is found by this exact name.
    EXPECT_TRUE(t.bellAnimator->getBool("BellPlaying"));
    loco.ToogleBell();
    EXPECT_FALSE(loco.BellOn());
    EXPECT_FALSE(t.bellAnimator->getBool("BellPlaying"));
}

TEST(LocomotiveEffects, TheRearCouplerSetsTheWagonOffsetUnlessItSitsAtTheCentre) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    engine::SceneObject& front = w->createObject("Front coupler", &loco.sceneObject());
    engine::SceneObject& back = w->createObject("Back coupler", &loco.sceneObject());
    engine::SceneObject& centre = w->createObject("Centre", &loco.sceneObject());
    front.transform().setLocalPosition({0, 0, 7});
    back.transform().setLocalPosition({0, 0, -6});

    loco.BackJoint(&back);
    // The coupler sits at z = -6, and the offset is its distance, so it comes out positive.
    EXPECT_FLOAT_EQ(loco.followersOffset, 6);
    loco.BackJoint(&centre);
    // A coupler at the centre would give an offset of 0, so the previous 6 stays in force.
    EXPECT_FLOAT_EQ(loco.followersOffset, 6);
    // Still 0 because no front coupler has been set. With both ends in place it becomes 7 - (-6) =
    // 13.
    EXPECT_FLOAT_EQ(loco.CouplersDistance(), 0);
    loco.BackJoint(&back);
    loco.FrontJoint(&front);
    EXPECT_FLOAT_EQ(loco.CouplersDistance(), 13);
    EXPECT_EQ(loco.TrainType(), RailroadSystem::TrainType::SplineBased);
    EXPECT_EQ(loco.JointAnchor(), nullptr);
    EXPECT_TRUE(loco.Sensors().empty());
}

}  // namespace
