#include <gtest/gtest.h>

#include <memory>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/audio/AudioSource.h"
#include "railway/SplineBasedTrainCarCoupler.h"
#include "railway/SplineBasedWagon.h"
#include "railway/TrainWheel_v3.h"
#include "support/RailwayBuilders.h"
#include "support/StandInLocomotive.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector3;
using RailroadSystem::CouplerType;
using RailroadSystem::SplineBasedTrainCarCoupler;
using RailroadSystem::SplineBasedWagon;
using RailroadSystem::WagonCoupling;
using RailroadSystem::WagonDecouplingSettings;

namespace {

// Hangs the coupler under the vehicle, because a coupler looks for its locomotive or wagon on its
// parent. localZ is measured from the vehicle's centre, positive towards the front.
engine::SceneObject& coupler(engine::Engine& e, engine::SceneObject& vehicle, float localZ, CouplerType type) {
    engine::SceneObject& o = e.createObject(type == CouplerType::FrontCoupler ? "Front coupler" : "Rear coupler", &vehicle);
    o.transform().setLocalPosition({0, 0, localZ});
    auto& box = o.addComponent<engine::Collider>();
    // Couplers have to overlap and report contact without pushing the vehicles apart, hence a
    // trigger.
    box.isTrigger = true;
    o.addComponent<SplineBasedTrainCarCoupler>().couplerType = type;
    return o;
}

// The members depend on their order: the train is built in the world's engine, and loco refers
// into the train.
struct Coupling : ::testing::Test {
    World w;
    Train<StandInLocomotive> t = train<StandInLocomotive>(w.engine(), straightRoute(w.engine(), 1, 100));
    StandInLocomotive& loco = *t.locomotive;

    void SetUp() override {
        // A percentage of the spline's length, here 50 m of 100 m.
        loco.customStartPosition = 50;
        loco.followersOffset = 5;  // the rear coupler's distance
        loco.sceneObject().addComponent<engine::Body>();
        coupler(w.engine(), loco.sceneObject(), -5, CouplerType::BackCoupler);
        t.activate();
        w.step();  // the locomotive stands at z = 50, its rear coupler at 45
    }

    // A lone wagon 10 m long far behind the train, with a connection sound.
    SplineBasedWagon& wagon(const std::string& name = "Wagon") {
        engine::SceneObject& o = w->createObject(name);
        o.transform().setPosition({0, 0, -100});
        o.addComponent<engine::Body>();
        auto& wagon = o.addComponent<SplineBasedWagon>();
        // Matches the couplers at +5 and -5, so wagons held at their offsets have touching
        // couplers.
        wagon.followingOffset = 10;
        wagon.FrontJoint(&coupler(w.engine(), o, 5, CouplerType::FrontCoupler));
        wagon.BackJoint(&coupler(w.engine(), o, -5, CouplerType::BackCoupler));
        auto& sound = o.addComponent<engine::AudioSource>();
        sound.setClip(std::make_shared<engine::AudioClip>("clank", 0.2f));
        wagon.WagonConnectionSFX(&sound);
        return wagon;
    }
    // Sets the wagon's centre; its front coupler ends up 5 m ahead of z and its rear coupler 5 m
    // behind.
    static void placeAt(SplineBasedWagon& wg, float z) { wg.transform().setPosition({0, 0, z}); }
};

// The first step, with the wagon still at z = -100, shows that it does not join without contact.
TEST_F(Coupling, AWagonTouchingTheLocomotiveCouplerJoinsTheTrainOnceWithTheSound) {
    SplineBasedWagon& wg = wagon();
    w.step();
    EXPECT_FALSE(wg.IsConected());
    placeAt(wg, 40);  // front coupler at 45
    w.step();
    EXPECT_TRUE(wg.IsConected());
    EXPECT_EQ(wg.Locomotive(), static_cast<RailroadSystem::ILocomotive*>(&loco));
    EXPECT_EQ(wg.Master(), &loco);
    EXPECT_TRUE(wg.WagonConnectionSFX()->isPlaying());
    EXPECT_EQ(loco.doorControllerUpdates, 1);
    // Ten more steps in contact must not add the wagon again or update the door controllers a
    // second time.
    w.step(10);  // the couplers stay in contact
    EXPECT_EQ(loco.linkedFollowers.size(), 1u);
    EXPECT_EQ(loco.doorControllerUpdates, 1);

    // At z = 40 the wagon already stood 10 m behind the locomotive, so the distance proves
    // something only after the train has driven on.
    loco.speed = 10;
    w.run(1);
    EXPECT_NEAR(along(loco) - along(wg), 10, 1e-3f) << "dragged at its offset: 5 + 10/2";
}

TEST_F(Coupling, AWagonWithCouplingDisabledStaysAlone) {
    SplineBasedWagon& wg = wagon();
    wg.Coupling(WagonCoupling::Disabled);
    // The same spot where a wagon with coupling left on joins within one step.
    placeAt(wg, 40);
    w.step(5);
    EXPECT_FALSE(wg.IsConected());
    EXPECT_TRUE(loco.linkedFollowers.empty());
}

TEST_F(Coupling, AWagonJoinsThroughAConnectedWagonButNotThroughALoneOne) {
    SplineBasedWagon& first = wagon("First");
    SplineBasedWagon& second = wagon("Second");
    SplineBasedWagon& stray = wagon("Stray");
    placeAt(second, 30);  // touches the first wagon's rear coupler once that one stands at 40,
                          // which is where the train holds its first wagon
    w.step(3);
    EXPECT_FALSE(second.IsConected()) << "the first wagon is not part of a train yet";
    placeAt(stray, -200);
    // With its centre at 40 the first wagon touches the locomotive at 45 and the second wagon's
    // front coupler at 35. Two steps leave time for the second to join after the first.
    placeAt(first, 40);
    w.step(2);
    ASSERT_TRUE(first.IsConected());
    EXPECT_TRUE(second.IsConected());
    EXPECT_EQ(second.Locomotive(), first.Locomotive());
    EXPECT_EQ(loco.linkedFollowers.size(), 2u);
    EXPECT_FALSE(stray.IsConected());
}

// Decoupled while the couplers still touch: when may the wagon couple again?
struct RecouplingCase {
    // Also used as the test name's suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    WagonDecouplingSettings settings;
    bool recoupledAfterTimeout;
};

// Coupling is already a gtest Test, so the parameter comes in through WithParamInterface instead
// of TestWithParam.
class Recoupling : public Coupling, public ::testing::WithParamInterface<RecouplingCase> {};

TEST_P(Recoupling, WaitsForTheTimeoutOrNeverHappens) {
    const RecouplingCase c = GetParam();
    SplineBasedWagon& wg = wagon();
    wg.DecouplingSettings(c.settings);
    wg.RecouplingTimeout(1);
    placeAt(wg, 40);
    // Twenty frames are about 0.33 s, longer than the 0.2 s clip. The connection sound has ended,
    // so the one heard after decoupling must be a new one.
    w.step(20);
    ASSERT_TRUE(wg.IsConected());
    ASSERT_FALSE(wg.WagonConnectionSFX()->isPlaying());

    loco.DecoupleFirstWagon();
    EXPECT_FALSE(wg.IsConected());
    EXPECT_EQ(wg.Master(), nullptr);
    EXPECT_TRUE(wg.WagonConnectionSFX()->isPlaying()) << "decoupling sounds";
    // The two runs fall on either side of the 1 s timeout: 0.9 s is too early, and 1.2 s in all is
    // past it.
    w.run(0.9);
    EXPECT_FALSE(wg.IsConected()) << "not before the timeout";
    w.run(0.3);
    EXPECT_EQ(wg.IsConected(), c.recoupledAfterTimeout);
    EXPECT_FALSE(wg.WagonConnectionSFX()->isPlaying()) << "coupling while already touching is silent";
}

INSTANTIATE_TEST_SUITE_P(Settings, Recoupling,
                         ::testing::Values(RecouplingCase{"AllowRecoupling", WagonDecouplingSettings::AllowRecoupling, true},
                                           RecouplingCase{"NeverRecouple", WagonDecouplingSettings::NeverRecouple, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Coupling, WagonFacesSignDistanceWheelsAndLightsFollowTheTrain) {
    SplineBasedWagon& wg = wagon();
    EXPECT_NEAR(wg.CouplersDistance(), 10, 1e-5f);
    EXPECT_EQ(wg.LocalDirection(), 0) << "no locomotive";
    EXPECT_EQ(wg.TrainType(), RailroadSystem::TrainType::SplineBased);

    engine::SceneObject& axle = w->createObject("Axle", &wg.sceneObject());
    auto& wheel = axle.addComponent<RailroadSystem::TrainWheel_v3>();
    wheel.radius = 0.5f;
    wg.Wheels({engine::Ref<RailroadSystem::TrainWheel_v3>(&wheel)});
    auto& lamp = w->createObject("Lamp", &wg.sceneObject()).addComponent<engine::Light>();
    wg.ExternalLights({engine::Ref<engine::Light>(&lamp)});

    auto& rumble = w->createObject("Rumble", &wg.sceneObject()).addComponent<engine::AudioSource>();
    rumble.setClip(std::make_shared<engine::AudioClip>("rails", 5));
    rumble.setLoop(true);
    // Without this the source could start by itself, and isPlaying() below would say nothing about
    // the wagon.
    rumble.setPlayOnAwake(false);
    wg.WheelsSFX(&rumble);

    placeAt(wg, 40);
    loco.speed = -4;
    w.step(2);
    ASSERT_TRUE(wg.IsConected());
    EXPECT_EQ(wg.LocalDirection(), -1);
    EXPECT_NEAR(wheel.Speed(), -4, 1e-4f);
    // Angular speed is speed over radius: -4 / 0.5 = -8 radians a second, compared in degrees.
    EXPECT_NEAR(wheel.AngularSpeed(), -8 * engine::Mathf::Rad2Deg, 0.01f);
    EXPECT_TRUE(rumble.isPlaying()) << "14.4 km/h";
    // 4 m/s is 14.4 km/h, and the pitch rises with that speed over 100: 0.6 + 0.9 * 0.144 is about
    // 0.73.
    EXPECT_NEAR(rumble.pitch(), 0.6f + 0.9f * 0.144f, 1e-3f);
    loco.speed = 3;
    w.step();
    EXPECT_EQ(wg.LocalDirection(), 1);

    wg.ToggleLights();
    EXPECT_FALSE(lamp.enabled());
    wg.ToggleLights();
    EXPECT_TRUE(lamp.enabled());
    wg.BackJoint(nullptr);
    EXPECT_EQ(wg.CouplersDistance(), 0) << "without a rear coupler";

    loco.DecoupleLastWagon();
    // The wheels and the rolling sound are brought up to date during a step, so one has to pass
    // after the decoupling.
    w.step();
    EXPECT_EQ(wheel.Speed(), 0) << "a wagon on its own stands";
    EXPECT_FALSE(rumble.isPlaying());
}

TEST_F(Coupling, ACouplerWithoutAVehicleOnItsParentWarnsAndDoesNothing) {
    engine::SceneObject& loose = w->createObject("Loose");
    loose.addComponent<engine::Collider>().isTrigger = true;
    loose.addComponent<SplineBasedTrainCarCoupler>();
    // No step has run yet, so the warning comes while the component is being added.
    EXPECT_TRUE(w->log().contains("Coupler 'Loose' has no locomotive or wagon on its parent"));
    // This is where the locomotive's rear coupler stands, so the contact is real and still joins
    // nothing.
    loose.transform().setPosition({0, 0, 45});
    w.step(2);
    EXPECT_TRUE(loco.linkedFollowers.empty());
}

}  // namespace
