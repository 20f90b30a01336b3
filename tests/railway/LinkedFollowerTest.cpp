/*
 * Checks where wagons sit on the rails relative to the locomotive that leads them. The first wagon
 * follows at the train's own offset plus half its length, and each later one adds half of its own
 * length and half of that of the wagon ahead. The tests drive trains forwards, backwards, round a
 * bend and off the start of the route, and compare distances along the track or positions in
 * space. The rest cover changes to the follower list, and placing a whole train without driving
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/RailwayBuilders.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector3;
using RailroadSystem::LinkedFollowerBehaviour;
using RailroadSystem::LinkedSplineFollower;

namespace {

TEST(LinkedFollowers, SitAtTheAccumulatedCouplingOffsetsBehindTheLocomotive) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 1, 200), {10, 12}, 4);
    t.locomotive->customStartPosition = 50;  // 100 m
    t.locomotive->speed = 5;
    t.activate();
    // Checked every second, so an error that builds up while driving would show.
    for (int second = 0; second < 4; ++second) {
        w.run(1);
        const float head = along(*t.locomotive);
        EXPECT_NEAR(head - along(*t.wagons[0]), 9, 1e-3f) << "4 + 10/2";
        EXPECT_NEAR(head - along(*t.wagons[1]), 20, 1e-3f) << "9 + (10 + 12)/2";
    }
}

TEST(LinkedFollowers, StayAtTheirOffsetWhenTheTrainReverses) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 2, 100), {10, 12}, 4);
    // The percentage counts along the first spline, not the whole route: 20 m here, and 110 m
    // after 9 s at 10 m/s.
    t.locomotive->customStartPosition = 20;
    t.locomotive->speed = 10;
    t.activate();
    w.run(9);  // head at 110 m: the second wagon is still on the first spline
    t.locomotive->speed = -10;
    // Three seconds in reverse bring the head from 110 m back to 80 m. The head and the first
    // wagon, at 101 m, both cross back onto the first spline on the way.
    for (int frame = 0; frame < 180; ++frame) {
        w.step();
        const float head = along(*t.locomotive);
        ASSERT_NEAR(head - along(*t.wagons[0]), 9, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(head - along(*t.wagons[1]), 20, 1e-3f) << "frame " << frame;
    }
}

TEST(LinkedFollowers, CrossIntoThePreviousSplineAndFollowTheCurve) {
    World w;
    auto route = curvedRoute(w.engine());
    auto t = train(w.engine(), route, {15, 15}, 5);
    t.locomotive->speed = 10;
    t.activate();
    // The offsets are 5 + 15/2 = 12.5 and 12.5 + 15 = 27.5 behind the head.
    w.run(7);  // head 70 m: 20 m into the bend; wagons at 57.5 m (bend) and 42.5 m (approach)
    ASSERT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    EXPECT_EQ(t.wagons[0]->CurrentSplineIndex(), 1);
    EXPECT_EQ(t.wagons[1]->CurrentSplineIndex(), 0);
    EXPECT_NEAR(t.wagons[1]->transform().position().z, 42.5f, 0.05f);
    const Vector3 centre{100, 0, 50};
    EXPECT_NEAR(Vector3::distance(t.wagons[0]->transform().position(), centre), 100, 0.05f) << "on the arc";
    const Vector3 radial = (t.wagons[0]->transform().position() - centre).normalized();
    // A direction along the arc is at right angles to the radius, so their dot product is zero.
    EXPECT_NEAR(Vector3::dot(t.wagons[0]->transform().forward(), radial), 0, 0.01f) << "turned along the arc";
}

// A wagon that falls behind the route's first spline.
struct BehindCase {
    const char* label;
    LinkedFollowerBehaviour behaviour;
    bool overflown;
    // An overflown wagon is on no spline and reports -1.
    int spline;
};

class WagonBehindTheFirstSpline : public ::testing::TestWithParam<BehindCase> {};

TEST_P(WagonBehindTheFirstSpline, IsPlacedByItsBehaviour) {
    const BehindCase c = GetParam();
    World w;
    // A loop: the last spline ends where the first begins.
    std::vector<Splines::Spline*> route{&straightSpline(w.engine(), {0, 0, 0}, {0, 0, 40}),
                                        &straightSpline(w.engine(), {0, 0, 40}, {40, 0, 40}),
                                        &straightSpline(w.engine(), {40, 0, 40}, {0, 0, 0})};
    // With a train offset of 0 and a length of 20 the wagon belongs 10 m behind the head, which is
    // 5 m before the route begins.
    auto t = train(w.engine(), route, {20}, 0);
    t.locomotive->linkedFollowersBehaviour = c.behaviour;
    t.locomotive->customStartPosition = 12.5f;  // 5 m into the first spline
    t.locomotive->speed = 1;
    t.activate();
    w.step();
    LinkedSplineFollower& wagon = *t.wagons[0];
    EXPECT_EQ(wagon.HasOverflown(), c.overflown);
    EXPECT_EQ(wagon.CurrentSplineIndex(), c.spline);
    const Vector3 head = t.locomotive->transform().position();
    const Vector3 p = wagon.transform().position();
    if (c.overflown) {
        EXPECT_NEAR(p.x, 0, 1e-3f) << "on the straight line behind the locomotive";
        EXPECT_NEAR(p.z, head.z - 10, 1e-3f);
        // Off the rails the wagon has no track direction to follow and takes the locomotive's
        // rotation.
        EXPECT_LT(engine::Quaternion::angle(wagon.transform().rotation(), t.locomotive->transform().rotation()), 0.01f);
    } else {
        // 10 m behind the head, 5 m of them on the first spline: 5 m before the end of the last.
        const Vector3 lastDirection = Vector3(-40, 0, -40).normalized();
        // Works out to about (3.54, 0, 3.54). It ignores the one frame driven at 1 m/s, some 0.017
        // m, which the tolerance of 0.05 absorbs.
        const Vector3 expected = Vector3(0, 0, 0) - lastDirection * 5;
        EXPECT_NEAR(p.x, expected.x, 0.05f);
        EXPECT_NEAR(p.z, expected.z, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Behaviours, WagonBehindTheFirstSpline,
                         ::testing::Values(BehindCase{"Overflow", LinkedFollowerBehaviour::Overflow, true, -1},
                                           BehindCase{"Wrap", LinkedFollowerBehaviour::Wrap, false, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LinkedFollowers, AnOverflownWagonRejoinsTheRailsOnceTheTrainHasPulledAhead) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 1, 100), {20}, 0);
    t.locomotive->linkedFollowersBehaviour = LinkedFollowerBehaviour::Overflow;
    t.locomotive->speed = 10;
    t.activate();
    w.step();
    EXPECT_TRUE(t.wagons[0]->HasOverflown());
    // The head is now at least 15 m along, so the place 10 m behind it is on the spline again.
    w.run(1.5);
    EXPECT_FALSE(t.wagons[0]->HasOverflown());
    EXPECT_NEAR(along(*t.locomotive) - along(*t.wagons[0]), 10, 1e-3f);
}

TEST(LinkedFollowers, AddedWagonsAreListedOnceGetTheirMasterAndMove) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 1, 100), {}, 2);
    t.locomotive->customStartPosition = 50;
    t.locomotive->speed = 1;
    t.activate();
    engine::SceneObject& wagon = w->createObject("Late wagon");
    auto& follower = wagon.addComponent<LinkedSplineFollower>();
    follower.followingOffset = 6;
    engine::SceneObject& crate = w->createObject("Crate");
    // The crate has no follower component, one entry is null and the wagon is named twice; just
    // one follower may result.
    t.locomotive->AddWagons({&wagon, &crate, nullptr, &wagon});
    ASSERT_EQ(t.locomotive->linkedFollowers.size(), 1u);
    EXPECT_EQ(follower.Master(), t.locomotive);
    w.step();
    // 2 + 6/2 = 5, the same rule as for wagons that were there from the start.
    EXPECT_NEAR(along(*t.locomotive) - along(follower), 5, 1e-3f);
    t.locomotive->RemoveAllWagons();
    EXPECT_TRUE(t.locomotive->linkedFollowers.empty());
}

TEST(LinkedFollowers, DecouplingRemovesFromTheEndDownToTheIndexAndIgnoresBadIndices) {
    World w;
    auto t = train(w.engine(), straightRoute(w.engine(), 1, 100), {5, 5, 5, 5});
    t.activate();
    // With four wagons the valid indices are 0 to 3, so 4 is the first one past the end.
    t.locomotive->DecoupleWagon(4);
    t.locomotive->DecoupleWagon(-1);
    EXPECT_EQ(t.locomotive->linkedFollowers.size(), 4u);
    // Removes wagons 3 and 2, and both lose their master; the two ahead stay coupled.
    t.locomotive->DecoupleWagon(2);
    ASSERT_EQ(t.locomotive->linkedFollowers.size(), 2u);
    EXPECT_EQ(t.wagons[2]->Master(), nullptr);
    EXPECT_EQ(t.wagons[3]->Master(), nullptr);
    EXPECT_EQ(t.wagons[1]->Master(), t.locomotive);
    t.locomotive->DecoupleLastWagon();
    // One wagon is left by now, so decoupling the first empties the train.
    t.locomotive->DecoupleFirstWagon();
    EXPECT_TRUE(t.locomotive->linkedFollowers.empty());
    t.locomotive->DecoupleLastWagon();  // nothing left: nothing happens
}

TEST(LinkedFollowers, CalculateWagonsPositionsPlacesTheTrainAtItsStartPoint) {
    World w;
    auto rails = straightRoute(w.engine(), 1, 100);
    auto t = train(w.engine(), {}, {10, 10}, 5);
    t.locomotive->customStartPosition = 40;
    t.activate();
    // The train was built without a route, so this call hands it the rails as well as placing it.
    t.locomotive->CalculateWagonsPositions(refs(rails));
    EXPECT_NEAR(along(*t.locomotive), 40, 1e-3f);
    EXPECT_NEAR(along(*t.wagons[0]), 30, 1e-3f);
    EXPECT_NEAR(along(*t.wagons[1]), 20, 1e-3f);

    t.locomotive->customStartPosition = 250;  // out of range: kept on the spline
    // Called without rails, it uses those given before. The start is held at the spline's end, 100
    // m, and the wagons line up behind that point.
    t.locomotive->CalculateWagonsPositions();
    EXPECT_NEAR(along(*t.locomotive), 100, 1e-3f);
    EXPECT_NEAR(along(*t.wagons[1]), 80, 1e-3f);
}

}  // namespace
