/*
 * Pins down how the locomotive's speed moves from frame to frame. The speed heads for the throttle
 * times the current cap, by a step taken from the acceleration, braking or coasting rate, and the
 * cap itself eases towards the top speed. Tests set what must hold at start, activate the train,
 * then set the throttle and step at 60 frames a second. Speeds are in the locomotive's own unit
 * and become metres only where a distance along the route is checked. The final tests cover the
 * end of the route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "support/CallRecorder.h"
#include "support/JsonFieldReader.h"
#include "support/Cruise.h"
#include "support/LocomotiveBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::SpeedUnits;
using RailroadSystem::SplineBasedLocomotive;

namespace {

struct UnitCase {
    SpeedUnits unit;
    const char* name;
};

// The same test runs in each unit: the numbers on the speed scale must not change, only the
// distance covered.
class LocomotiveSpeedModelUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(LocomotiveSpeedModelUnits, FullThrottleRisesAtFiveUnitsPerSecondToTheTopSpeedAndStaysThere) {
    World w;
    DrivenTrain t = drivenTrain(w.engine(), {.wagons = 2});
    SplineBasedLocomotive& loco = *t.locomotive;
    loco.SpeedUnit(GetParam().unit);
    t.activate();
    t.drive(1);

    w.step(60);
    EXPECT_NEAR(loco.CurrentSpeed(), 5, 1e-3);
    // Records the peak, because an overshoot that settles back to 70 would not show in the final
    // speed.
    float highest = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        w.step();
        highest = std::max(highest, loco.CurrentSpeed());
    }
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 70);
    EXPECT_FLOAT_EQ(highest, 70);
    // The follower runs in the locomotive's own unit.
    const float shown = GetParam().unit == SpeedUnits::kph ? loco.Speed_KPH() : loco.Speed_MPH();
    EXPECT_NEAR(shown, 70, 0.01);
    // 14 s of acceleration then 7 s at 70 units, along the route; the wagons follow behind.
    const float metresPerSecond = GetParam().unit == SpeedUnits::kph ? 70 / 3.6f : 70 / 2.237f;
    // Rising evenly from 0 to 70 covers as much ground as half that time at 70, so 14 s count as
    // 7. In km/h that makes 19.44 x 14, about 272 m.
    EXPECT_NEAR(along(loco), metresPerSecond * (7 + 7), 1.0);
    ASSERT_EQ(t.wagons.size(), 2u);
    EXPECT_LT(along(*t.wagons[0]), along(loco));
    EXPECT_LT(along(*t.wagons[1]), along(*t.wagons[0]));
}

INSTANTIATE_TEST_SUITE_P(Units, LocomotiveSpeedModelUnits,
                         ::testing::Values(UnitCase{SpeedUnits::kph, "kph"}, UnitCase{SpeedUnits::mph, "mph"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocomotiveSpeedModel, ClosingTheThrottleAt70BrakesAt60FallingTowards20) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);

    loco.Acceleration(0);
    w.step();
    EXPECT_FLOAT_EQ(loco.Brake(), 1);
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 70.0f / 70 * 40 + 20);
    // The frame that closes the throttle already brakes at the new rate and loses a full unit.
    EXPECT_NEAR(loco.CurrentSpeed(), 70 - 60.0f / 60, 1e-4);

    float previousRate = loco.BrakingDecelerationRate();
    int frames = 0;
    while (loco.CurrentSpeed() > 0 && frames++ < 600) {
        w.step();
        // The rate follows the speed down, for example 35 / 70 x 40 + 20 = 40 at half speed, so it
        // must not rise while the train slows.
        EXPECT_LE(loco.BrakingDecelerationRate(), previousRate);
        previousRate = loco.BrakingDecelerationRate();
    }
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    // About 70 / 40 s on average.
    EXPECT_NEAR(frames / 60.0, 1.7, 0.3);
    // The rate comes from the speed at the start of a frame, so exactly 20 needs a frame that
    // begins at rest.
    w.step();
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 20);
}

TEST(LocomotiveSpeedModel, EngagedBrakeWithHalfThrottleStillApproachesHalfTheCapAtTheDifferenceOfTheRates) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    loco.EnginesOn(true);
    // Keeps the brake at 1 although the throttle is open; otherwise the brake would be released.
    loco.AutomaticBrakes(true);
    loco.Acceleration(0.5f);

    w.step();
    EXPECT_FLOAT_EQ(loco.Brake(), 1);
    // R = |0.5 x 5 - 1 x 20| at rest.
    EXPECT_NEAR(loco.CurrentSpeed(), 17.5f / 60, 1e-5);
    w.run(5);
    EXPECT_NEAR(loco.CurrentSpeed(), 35, 1e-3);

    // From above, the same rule pulls the speed down to half the cap.
    cruiseAt70(w, t);
    loco.AutomaticBrakes(true);
    loco.Acceleration(0.5f);
    w.step();
    // At 70 the braking rate is 60, so the step is 57.5 / 60 and the frame ends near 69.04.
    EXPECT_NEAR(loco.CurrentSpeed(), 70 - std::fabs(2.5f - 60) / 60, 1e-4);
    w.run(5);
    EXPECT_NEAR(loco.CurrentSpeed(), 35, 1e-3);
}

TEST(LocomotiveSpeedModel, LoweringTheTopSpeedEasesTheCapDownAtTheBrakingRateAndHoldsTheSpeedUnderIt) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);
    w.step();

    loco.MaxSpeed(40);
    // Cap and rate are read before each step, because a frame lowers the cap by the rate that the
    // previous frame left.
    float cap = loco.CurrentMaxSpeed();
    float rate = loco.BrakingDecelerationRate();
    int frames = 0;
    while (loco.CurrentMaxSpeed() > 40 && frames++ < 600) {
        w.step();
        // The last step is cut short so that the cap lands on 40 and not below it.
        EXPECT_NEAR(loco.CurrentMaxSpeed(), std::max(40.0f, cap - rate / 60), 1e-3);
        // The speed has to come down with the cap in the same frame, not trail behind it.
        EXPECT_LE(loco.CurrentSpeed(), loco.CurrentMaxSpeed() + 1e-4f);
        cap = loco.CurrentMaxSpeed();
        rate = loco.BrakingDecelerationRate();
    }
    EXPECT_FLOAT_EQ(loco.CurrentMaxSpeed(), 40);
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 40);
    EXPECT_LT(frames, 60);

    // Raising it again eases the cap up at the throttle's pace.
    loco.MaxSpeed(70);
    w.run(1);
    // One second at the acceleration rate of 5 lifts the cap from 40 to 45, and the speed keeps up
    // with it.
    EXPECT_NEAR(loco.CurrentMaxSpeed(), 45, 1e-2);
    EXPECT_NEAR(loco.CurrentSpeed(), 45, 1e-2);
}

TEST(LocomotiveSpeedModel, ReverseThrottleDrivesBackwardsAtTheNegativeCapWithANegativeKphReading) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    // Starting part of the way along leaves route behind the train for 20 seconds of reversing.
    loco.customStartPosition = 50;
    t.activate();
    t.drive(-1);
    w.step();
    const float start = along(loco);

    w.run(20);
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), -70);
    EXPECT_NEAR(loco.Speed_KPH(), -70, 1e-3);
    EXPECT_EQ(loco.LocalDirection(), -1);
    // About 14 s of speeding up count as 7 s at full speed, plus 6 s at 70 km/h: roughly 250 m, so
    // 200 leaves some margin.
    EXPECT_LT(along(loco), start - 200);
    // A throttle beyond full acts as full.
    loco.Acceleration(-3);
    w.step();
    // Without the limit, a throttle of -3 would aim for -210.
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), -70);
}

// What happens in the first frame after a train at 70 is released in various ways.
struct ReleaseCase {
    const char* name;
    bool engineOn;
    float throttle;
    bool automaticBrakes;
    bool emergency;
    float expectedDrop;  // speed units lost in the frame
    float expectedBrake;
};

// With the engine off and the throttle open the train just coasts at 3 a second and the brake
// stays at 0. A closed throttle brakes at 60 whether or not the engine runs.
TEST(LocomotiveSpeedModel, ATrainAt70LosesSpeedByItsCoastingOrBrakingRate) {
    const ReleaseCase cases[] = {
        {"engine off, throttle open: coasts", false, 1, false, false, 3.0f / 60, 0},
        {"engine off, throttle closed: brakes", false, 0, false, false, 60.0f / 60, 1},
        {"engine off, brakes on", false, 1, true, false, 60.0f / 60, 1},
        {"emergency brakes cut the throttle", true, 1, false, true, 60.0f / 60, 1},
        {"throttle closed: brakes", true, 0, false, false, 60.0f / 60, 1},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        DrivenTrain t = drivenTrain(w.engine());
        SplineBasedLocomotive& loco = *t.locomotive;
        t.activate();
        cruiseAt70(w, t);

        loco.EnginesOn(c.engineOn);
        loco.Acceleration(c.throttle);
        loco.AutomaticBrakes(c.automaticBrakes);
        loco.EmergencyBrakes(c.emergency);
        w.step();
        EXPECT_NEAR(loco.CurrentSpeed(), 70 - c.expectedDrop, 1e-4);
        EXPECT_FLOAT_EQ(loco.Brake(), c.expectedBrake);
        if (c.emergency) {
            // The throttle itself reads 0: the emergency brake overwrites the value that was set
            // to 1 above, it does not merely ignore it.
            EXPECT_FLOAT_EQ(loco.Acceleration(), 0);
        }
    }
}

TEST(LocomotiveSpeedModel, ATopSpeedOfZeroNeverDividesByZero) {
    World w;
    // Needed only near the end, where the station stop flag is set.
    LevelBoard board = levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);

    loco.MaxSpeed(0);
    // The cap eases down at 20 a second: 3.5 s.
    for (int frame = 0; frame < 240; ++frame) {
        w.step();
        // Stops at the first bad frame, since a NaN would carry into the frames after it and hide
        // where it began.
        ASSERT_TRUE(std::isfinite(loco.BrakingDecelerationRate())) << "frame " << frame;
        ASSERT_TRUE(std::isfinite(loco.CurrentSpeed())) << "frame " << frame;
        EXPECT_LE(loco.CurrentSpeed(), loco.CurrentMaxSpeed() + 1e-4f);
    }
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    // The speed-over-top-speed share counts as nothing.
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 20);

    // A forced station stop adds nothing either.
    board.game->isStationStoping = true;
    loco.forceStop = true;
    // The growth is 6 times the same share, so ten frames leave the rate at 20.
    w.step(10);
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 20);
}

TEST(LocomotiveSpeedModel, WithoutSplinesTheLocomotiveStandsWhateverTheThrottle) {
    World w;
    DrivenTrain t = drivenTrain(w.engine(), {.splines = 0});
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    t.drive(1);
    // Taken after activation, so any placement done at start does not count as movement.
    const engine::Vector3 start = loco.transform().position();

    for (int frame = 0; frame < 30; ++frame) {
        w.step();
        ASSERT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    }
    EXPECT_FLOAT_EQ(loco.speed, 0);
    EXPECT_FLOAT_EQ(loco.Speed_KPH(), 0);
    // Compared exactly: a standing locomotive must not have its position changed even slightly.
    EXPECT_EQ(loco.transform().position(), start);
}

TEST(LocomotiveSpeedModel, RatesAndTopSpeedAreKeptAsAbsoluteValuesFromSettersAndSceneData) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    loco.AccelerationRate(-7);
    loco.BrakingDecelerationRate(-8);
    loco.InertiaDecelerationRate(-9);
    loco.MaxSpeed(-50);
    EXPECT_FLOAT_EQ(loco.AccelerationRate(), 7);
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 8);
    EXPECT_FLOAT_EQ(loco.InertiaDecelerationRate(), 9);
    EXPECT_FLOAT_EQ(loco.MaxSpeed(), 50);

    // Scene data writes the fields directly: a negative value is repaired at start, with a
    // warning naming the object (a negative rate would drive the speed away from its target).
    engine::ComponentRegistry registry;
    // Registers the locomotive type alone, which is enough to reach its fields by name as scene
    // data does.
    registry.add<SplineBasedLocomotive>("SplineBasedLocomotive");
    const engine::TypeInfo* info = registry.find("SplineBasedLocomotive");
    ASSERT_NE(info, nullptr);
    const nlohmann::json negative = -4.0;
    for (const char* field : {"_accelerationRate", "_brakingDecelerationRate", "_inertiaDecelerationRate", "_maxSpeed"}) {
        JsonFieldReader reader(negative);
        ASSERT_NE(info->field(field), nullptr) << field;
        // Writes -4 past the setters. This has to come before activation, because the repair
        // happens at start.
        ASSERT_TRUE(info->field(field)->read(loco, reader)) << field;
    }
    t.activate();
    EXPECT_FLOAT_EQ(loco.AccelerationRate(), 4);
    EXPECT_FLOAT_EQ(loco.InertiaDecelerationRate(), 4);
    EXPECT_FLOAT_EQ(loco.MaxSpeed(), 4);
    // The cap starts from the repaired top speed, not from the negative value.
    EXPECT_FLOAT_EQ(loco.CurrentMaxSpeed(), 4);
    // One warning for each of the four repaired fields.
    EXPECT_EQ(w->log().count("SplineBasedLocomotive on 'Locomotive'"), 4u);
    t.drive(1);
    w.run(2);
    // At 4 units a second the speed reaches the cap of 4 after one second, and the other second
    // shows that it holds.
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 4);
}

TEST(LocomotiveSpeedModel, StoppingAtTheEndOfTheRouteTurnsTheEngineOffAndTellsTheListenersOnce) {
    World w;
    DrivenTrain t = drivenTrain(w.engine(), {.splineLength = 30});
    SplineBasedLocomotive& loco = *t.locomotive;
    CallRecorder reached(w.engine());
    loco.OnReachedEndOfRoute().addListener(reached.listener());
    t.activate();
    t.drive(1);
    // Reaches 70 in 0.7 s, so the train arrives at the end of the 30 m route well before the five
    // seconds are over.
    loco.AccelerationRate(100);

    w.run(5);
    // The rest of the run passes with the train standing at the end, so a count of one shows that
    // the event does not repeat each frame.
    EXPECT_EQ(reached.count(), 1u);
    EXPECT_FALSE(loco.EnginesOn());
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    EXPECT_NEAR(along(loco), 30, 0.5);
}

TEST(LocomotiveSpeedModel, LoopingKeepsDrivingAndTurningBackReversesThrottleAndSpeed) {
    for (auto behaviour : {RailroadSystem::SplineFollowerBehaviour::Loop, RailroadSystem::SplineFollowerBehaviour::BackAndForward}) {
        const bool back = behaviour == RailroadSystem::SplineFollowerBehaviour::BackAndForward;
        SCOPED_TRACE(back ? "BackAndForward" : "Loop");
        World w;
        // Two splines: a loop of one spline wraps its progress before it ever reaches the end.
        DrivenTrain t = drivenTrain(w.engine(), {.splines = 2, .splineLength = 30});
        SplineBasedLocomotive& loco = *t.locomotive;
        loco.followerBehaviour = behaviour;
        std::vector<float> throttles, speeds;
        // Records the values during the call itself, which shows that throttle and speed are
        // already reversed when listeners are told.
        loco.OnReachedEndOfRoute().addListener([&] {
            throttles.push_back(loco.Acceleration());
            speeds.push_back(loco.CurrentSpeed());
        });
        t.activate();
        t.drive(1);
        loco.AccelerationRate(100);

        // Stops at the first arrival, so exactly one pair of values has been recorded.
        w.stepUntil([&] { return !throttles.empty(); }, 600);
        ASSERT_EQ(throttles.size(), 1u);
        EXPECT_TRUE(loco.EnginesOn());
        EXPECT_FLOAT_EQ(throttles[0], back ? -1.0f : 1.0f);
        // In BackAndForward the speed changes sign at once, with no braking to a stop; in Loop it
        // stays positive.
        EXPECT_EQ(speeds[0] < 0, back);
        w.run(0.5);
        // Half a second later the direction still matches, so the turn is lasting and not undone
        // by the following frames.
        EXPECT_EQ(loco.LocalDirection(), back ? -1 : 1);
    }
}

}  // namespace
