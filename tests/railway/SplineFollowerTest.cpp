/*
 * Drives SplineFollower along tracks of known length and compares its position, spline index and
 * progress with speed times time. The tests share one order: build the world and the train, set
 * the locomotive's fields, activate it, then let time pass in frames of 1/60 s or runs given in
 * seconds. Progress is the fraction of the current spline, from 0 to 1, so it starts afresh at a
 * junction while the distance along the route goes on. The later tests cover the end of the route
 * and the stops between splines, with RecordingFollower counting the calls to its hooks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/RailwayBuilders.h"
#include "support/StandInLocomotive.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector3;
using RailroadSystem::SplineFollowerBehaviour;
using RailroadSystem::SplineFollowerSpeedUnit;
using RailroadSystem::SplineFollowerStops;

namespace {

// The same 10 m/s in every unit the follower knows.
struct FollowerUnitCase {
    SplineFollowerSpeedUnit unit;
    float speed;
};

class FollowerSpeedUnits : public ::testing::TestWithParam<FollowerUnitCase> {};

TEST_P(FollowerSpeedUnits, TenMetresPerSecondRunTwoHundredMetresInTwentySeconds) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 1, 200));
    t.locomotive->speedUnit = GetParam().unit;
    t.locomotive->speed = GetParam().speed;
    t.activate();
    // The time to cross the current spline at the current speed: 200 m / 10 m/s = 20 s. Five
    // seconds are then a quarter of it.
    EXPECT_NEAR(t.locomotive->CicleDuration(), 20, 0.02f);
    w.run(5);
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.25f, 0.002f);
    EXPECT_NEAR(along(*t.locomotive), 50, 0.3f);
}

// 36 / 3.6 is 10 m/s; 22.37 mph and 19.44 knots are rounded to two decimals, which the tolerances
// have to absorb.
INSTANTIATE_TEST_SUITE_P(Units, FollowerSpeedUnits,
                         ::testing::Values(FollowerUnitCase{SplineFollowerSpeedUnit::ms, 10}, FollowerUnitCase{SplineFollowerSpeedUnit::kph, 36},
                                           FollowerUnitCase{SplineFollowerSpeedUnit::mph, 22.37f},
                                           FollowerUnitCase{SplineFollowerSpeedUnit::kn, 19.44f}));

TEST(SplineFollower, LeavesA200MetreSplineAfter20SecondsAt36KphWithTheOvershootScaled) {
    World w;
    auto route = std::vector<Splines::Spline*>{&straightSpline(w.engine(), {0, 0, 0}, {0, 0, 200}),
                                               &straightSpline(w.engine(), {0, 0, 200}, {0, 0, 300})};
    auto t = train(w.engine(), route);
    t.locomotive->speedUnit = SplineFollowerSpeedUnit::kph;
    t.locomotive->speed = 36;
    t.activate();

    w.run(10);
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.5f, 0.002f) << "0.05 per second";
    // 19.5 s in total: 195 m of 200 m is a progress of 0.975.
    w.run(9.5);
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 0) << "still on the first spline before 20 s";
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.975f, 0.002f);
    // One long frame of a whole second: 0.025 past the end, i.e. 5 m.
    w->time().setTimeScale(10);
    // 0.1 s at time scale 10 counts as a full second, so the follower goes 10 m in a single frame,
    // from 195 m to 205 m.
    w->step(0.1f);
    w->time().setTimeScale(1);
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    EXPECT_EQ(t.locomotive->LastSplineIndex(), 0);
    // 0.975 + 0.05 is 1.025. The extra 0.025 is a fraction of the 200 m spline; on the 100 m
    // spline the same 5 m are 0.05. Carried over unscaled it would put the train at 202.5 m.
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.05f, 0.002f) << "overshoot x 200/100";
    // The duration has to be worked out again for the new spline: 100 m at 10 m/s.
    EXPECT_NEAR(t.locomotive->CicleDuration(), 10, 0.01f);
    EXPECT_NEAR(along(*t.locomotive), 205, 0.3f) << "distance carries over the junction";
}

TEST(SplineFollower, DrivesBackwardsAcrossSplinesAndKeepsItsPlaceWhenReversing) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 2, 50));
    t.locomotive->speed = 10;
    t.activate();
    w.run(6);  // 60 m: 10 m into the second spline
    ASSERT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    const float before = along(*t.locomotive);
    // The sign of the speed is the direction; nothing else is changed to reverse.
    t.locomotive->speed = -10;
    w.step();
    EXPECT_NEAR(along(*t.locomotive), before - 10.0f / 60, 0.02f) << "no jump when the direction flips";
    // From 60 m back to 40 m, which is 0.8 of the first 50 m spline. The progress still counts
    // from the start of the spline when driving backwards.
    w.run(2);  // back 20 m: 10 m before the junction
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 0);
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.8f, 0.01f);
    EXPECT_NEAR(along(*t.locomotive), 40, 0.3f);
}

TEST(SplineFollower, MovesSmoothlyAcrossSplinesWhoseSamplingHasOnlyTwoPoints) {
    // Each 1.5 m spline is one step: the point index stays 0 across every junction, so
    // the segment must be reloaded for the new spline all the same.
    World w;
    // Four splines make 6 m. 110 frames of 0.05 m cover 5.5 m, so the run crosses the junctions at
    // 1.5, 3 and 4.5 m and stops short of the end.
    auto t = train(w.engine(), straightRoute(w.engine(), 4, 1.5f));
    t.locomotive->speed = 3;
    t.activate();
    float last = along(*t.locomotive);
    for (int frame = 0; frame < 110; ++frame) {
        w.step();
        const float z = along(*t.locomotive);
        // The small allowance is for float rounding; a real step back would exceed it.
        EXPECT_GE(z, last - 1e-4f) << "frame " << frame;
        // Normal travel is 3 / 60 = 0.05 m a frame, so more than 0.06 m means that a junction was
        // skipped over or a stale segment was used.
        EXPECT_LE(z - last, 3.0f / 60 + 0.01f) << "no jump at frame " << frame;
        last = z;
    }
    EXPECT_NEAR(last, 5.5f, 0.1f);
}

TEST(SplineFollower, FollowsACurveWithItsRotation) {
    World w;
    auto t = train(w.engine(), curvedRoute(w.engine()));
    t.locomotive->speed = 20;
    t.activate();
    w.run(2.6);  // 52 m: past the 50 m approach, into the bend
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    w.run(10);  // 252 m in all: past the bend (157 m) onto the exit straight
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 2);
    const Vector3 p = t.locomotive->transform().position();
    EXPECT_NEAR(p.z, 150, 0.05f);
    // The bend is a quarter circle of radius 100, so PI * 50 = 157.08 m long. Of the 252 m, 50 go
    // to the approach and 157.08 to the bend, which leaves 44.92 m of the exit straight starting
    // at x = 100.
    EXPECT_NEAR(p.x, 100 + (252 - 50 - engine::Mathf::PI * 50), 0.5f);
    const Vector3 heading = t.locomotive->transform().forward();
    EXPECT_NEAR(heading.x, 1, 1e-3f) << "turned by the bend";
}

TEST(SplineFollower, WithoutSplinesStaysPut) {
    World w;
    auto t = train(w.engine(), {});
    t.locomotive->speed = 10;
    // A place away from the origin, so that a follower put back to zero would be noticed.
    t.locomotive->transform().setPosition({3, 0, 3});
    t.activate();
    w.step(30);
    EXPECT_EQ(t.locomotive->transform().position(), Vector3(3, 0, 3));
    // Without a route the follower stays in its first-frame state as well as in its place.
    EXPECT_TRUE(t.locomotive->FirstFrame());
}

TEST(SplineFollower, FollowsANonStaticSplineThatMovesButNotAStaticOne) {
    for (bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "static" : "not static");
        World w;
        Splines::Spline& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 100});
        s.StaticSpline(isStatic);
        auto t = train(w.engine(), {&s}, {10});
        t.locomotive->speed = 5;
        t.activate();
        w.run(1);
        // The move is sideways, so x shows whether the new place of the spline was picked up while
        // z still measures the progress.
        s.transform().setPosition({10, 0, 0});
        w.run(1);
        const float expectedX = isStatic ? 0.0f : 10.0f;
        EXPECT_NEAR(t.locomotive->transform().position().x, expectedX, 1e-3f);
        // The wagon is checked too, because it must not stay behind on the old track when the
        // locomotive moves over.
        EXPECT_NEAR(t.wagons[0]->transform().position().x, expectedX, 1e-3f);
        EXPECT_NEAR(along(*t.locomotive), 10, 0.1f) << "the progress is kept";
    }
}

// --- end of the route -----------------------------------------------------------------

struct EndCase {
    const char* label;
    SplineFollowerBehaviour behaviour;
    int splineAfter;     // after 12 s at 10 m/s on two 50 m splines
    float zAfter;
    float speedAfter;
    // A stopCalls of -1 stands for "many": the test then asks for more than 100 calls instead of
    // an exact count.
    int stopCalls, loopCalls, backCalls;
};

class FollowerEndOfRoute : public ::testing::TestWithParam<EndCase> {};

TEST_P(FollowerEndOfRoute, BehavesAsConfigured) {
    const EndCase c = GetParam();
    World w;
    auto t = train<RecordingFollower>(w.engine(), straightRoute(w.engine(), 2, 50));
    t.locomotive->followerBehaviour = c.behaviour;
    t.locomotive->speed = 10;
    t.activate();
    w.run(12);  // the end comes after 10 s
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), c.splineAfter);
    EXPECT_NEAR(along(*t.locomotive), c.zAfter, 0.3f);
    // Stopping and looping leave the speed at 10; going back and forth turns it to -10.
    EXPECT_EQ(t.locomotive->speed, c.speedAfter);
    EXPECT_EQ(t.locomotive->loopCalls, c.loopCalls);
    EXPECT_EQ(t.locomotive->backAndForwardCalls, c.backCalls);
    if (c.stopCalls < 0) {
        // The end comes at 10 s of 12, which leaves about 120 frames in which the follower still
        // has speed and is told again. The bound of 100 leaves room for the exact frame of
        // arrival.
        EXPECT_GT(t.locomotive->stopAtTheEndCalls, 100) << "a plain follower is told every frame it pushes on";
    } else {
        EXPECT_EQ(t.locomotive->stopAtTheEndCalls, c.stopCalls);
    }
}

// 12 s at 10 m/s are 120 m on a track of 100 m. The surplus of 20 m is dropped at the end, taken
// from the start (z = 20, first spline) or taken back from the end (z = 80, second spline).
INSTANTIATE_TEST_SUITE_P(
    Behaviours, FollowerEndOfRoute,
    ::testing::Values(EndCase{"StopAtTheEnd", SplineFollowerBehaviour::StopAtTheEnd, 1, 100, 10, -1, 0, 0},
                      EndCase{"Loop", SplineFollowerBehaviour::Loop, 0, 20, 10, 0, 1, 0},
                      EndCase{"BackAndForward", SplineFollowerBehaviour::BackAndForward, 1, 80, -10, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SplineFollower, StopAtTheEndHookFiresOnceWhenTheOverrideStopsTheTrain) {
    World w;
    auto t = train<RecordingFollower>(w.engine(), straightRoute(w.engine(), 1, 30));
    t.locomotive->zeroSpeedAtTheEnd = true;
    t.locomotive->speed = 10;
    t.activate();
    w.run(6);
    // The end is reached at 3 s, and the other three seconds would bring more calls if the speed
    // had not been set to zero.
    EXPECT_EQ(t.locomotive->stopAtTheEndCalls, 1);
    EXPECT_NEAR(along(*t.locomotive), 30, 1e-3f) << "pinned on the last point";
    EXPECT_EQ(t.locomotive->SplineProgress(), 1);
}

TEST(SplineFollower, WaitsAtEachSplineEndForTheStopTimeMadePositive) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 2, 20));
    t.locomotive->speed = 10;
    t.locomotive->cycleEndStops = SplineFollowerStops::EachSpline;
    t.locomotive->cycleStopTime = -3;
    t.activate();
    // Checked right after activate, so the negative time is turned positive there and not at the
    // first stop.
    EXPECT_EQ(t.locomotive->cycleStopTime, 3);
    w.run(2.1);  // the junction is passed at 2 s
    const float atJunction = along(*t.locomotive);
    EXPECT_NEAR(atJunction, 20, 0.3f);
    // At 4.6 s the wait that began at about 2 s still has some 0.4 s to go, so the position must
    // not change at all.
    w.run(2.5);
    EXPECT_EQ(along(*t.locomotive), atJunction) << "waiting";
    // By 5.6 s it has driven again for about 0.6 s, some 6 m; asking for 3 m leaves a margin for
    // the frame in which the wait ends.
    w.run(1);
    EXPECT_GT(along(*t.locomotive), atJunction + 3) << "moving again after 3 s";
}

TEST(SplineFollower, WaitsAtTheLastSplineOnlyWithLastSplineStops) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 2, 20));
    t.locomotive->speed = 10;
    t.locomotive->followerBehaviour = SplineFollowerBehaviour::Loop;
    t.locomotive->cycleEndStops = SplineFollowerStops::LastSpline;
    t.locomotive->cycleStopTime = 2;
    t.activate();
    // 3 s at 10 m/s give 30 m only if no time was lost at the 20 m junction.
    w.run(3);
    EXPECT_NEAR(along(*t.locomotive), 30, 0.3f) << "no wait at the junction";
    w.run(1.2);  // the end at 4 s: loops to the start, then waits
    EXPECT_GT(t.locomotive->CurrentStopTime(), 0);
    const float z = along(*t.locomotive);
    // Close to z = 0 and not at 40: the loop back to the start happens before the wait.
    EXPECT_LT(z, 2);
    // 5.7 s in total, still inside the 2 s wait that began at about 4 s.
    w.run(1.5);
    EXPECT_EQ(along(*t.locomotive), z);
}

}  // namespace
