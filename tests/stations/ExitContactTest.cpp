// An alighting passenger meeting a platform's "Exit" volume turns onto an exit walkway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider.h"
#include "stations/PassengerController.h"
#include "support/PassengerBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainActivity;

namespace {

// A trigger volume on the platform, away from everything until a test moves a passenger in.
engine::SceneObject& exitVolume(World& w, const char* tag = "Exit") {
    engine::SceneObject& o = w->createObject("ExitVolume");
    o.setTag(tag);
    o.transform().setPosition({0, 0, 50});
    auto& box = o.addComponent<engine::Collider>();
    box.isTrigger = true;
    box.setSize({4, 4, 4});
    return o;
}

struct ExitCase {
    const char* name;
    TrainActivity activity;
    StationDoorDirection side;
    const char* tag;
    // Exit walkways by world x (the passenger meets the volume at x = 0).
    std::vector<float> leftExitsX, rightExitsX;
    // Expected walkway: 'L' or 'R' and an index; 'K' keeps the walk it had.
    char list;
    int index;
};

class ExitContact : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitContact, RoutesOnlyAtDropOffStationsToTheNearestExitOfTheDoorSide) {
    const ExitCase& c = GetParam();
    World w;
    PassengerStationOptions o;
    o.activity = c.activity;
    o.side = c.side;
    o.leftSpots = 0;
    o.rightSpots = 0;
    PassengerStation s = passengerStation(w.engine(), o);
    std::vector<engine::WaypointPath*> left, right;
    for (float x : c.leftExitsX) {
        left.push_back(&walkway(w.engine(), "LeftExit", {x, 0, 50}));
        s.station->leftExitSplies.push_back(left.back());
    }
    for (float x : c.rightExitsX) {
        right.push_back(&walkway(w.engine(), "RightExit", {x, 0, 50}));
        s.station->rightExitSpline.push_back(right.back());
    }
    exitVolume(w, c.tag);

    // A passenger already walking out along its drop walkway when it reaches the volume.
    // The walkway runs straight along z through the volume, so the frame's step of the
    // walk leaves the passenger's x (which the exits are placed by) untouched.
    auto& dropWalk = w->createObject("DropWalk").addComponent<engine::WaypointPath>();
    dropWalk.points = {{0, 0, 30}, {0, 0, 35}, {0, 0, 40}, {0, 0, 45}, {0, 0, 50}};
    engine::SceneObject& p = *s.pool[0];
    engine::PathMover& mover = *s.movers[0];
    p.setActive(true);
    mover.setEnabled(true);
    mover.moveOnEnable = false;
    mover.setPath(&dropWalk);
    mover.setReverse(true);
    mover.setStartPoint(4);  // as the drop manager sends it out
    mover.startMove();
    w.step();
    p.transform().setPosition({0, 0, 50});
    w.step();

    if (c.list == 'K') {
        EXPECT_EQ(mover.path.get(), &dropWalk);
        EXPECT_TRUE(mover.reverse);
        return;
    }
    engine::WaypointPath* expected = (c.list == 'L' ? left : right)[static_cast<size_t>(c.index)];
    EXPECT_EQ(mover.path.get(), expected);
    EXPECT_FALSE(mover.reverse);
    EXPECT_TRUE(mover.moveToPath);
    EXPECT_TRUE(mover.isMoving());
    // The exit walkway is walked from its first waypoint: the drop walk's start waypoint
    // would skip most of it, or on a short walkway leave the passenger at its end.
    EXPECT_EQ(0, mover.startPoint);
    EXPECT_EQ(0, mover.targetWaypoint());
}

const ExitCase kExitCases[] = {
    {"PickUpStationKeepsTheWalk", TrainActivity::Pick, StationDoorDirection::Left, "Exit", {1}, {1}, 'K', 0},
    {"BothStationKeepsTheWalk", TrainActivity::Both, StationDoorDirection::Left, "Exit", {1}, {1}, 'K', 0},
    {"OtherTagKeepsTheWalk", TrainActivity::Drop, StationDoorDirection::Left, "Untagged", {1}, {1}, 'K', 0},
    // The left walkway is nearer, but Right doors read only the right list.
    {"RightDoorsUseTheRightExits", TrainActivity::Drop, StationDoorDirection::Right, "Exit", {0.5f}, {6, 3, -3}, 'R', 1},
    {"LeftDoorsUseTheLeftExits", TrainActivity::Drop, StationDoorDirection::Left, "Exit", {4, -2}, {0.5f}, 'L', 1},
    {"EqualDistanceFirstWins", TrainActivity::Drop, StationDoorDirection::Right, "Exit", {}, {-2, 2}, 'R', 0},
    // BothSides has no exit walkway: the passenger keeps walking as it was.
    {"BothSidesKeepsTheWalk", TrainActivity::Drop, StationDoorDirection::BothSides, "Exit", {1}, {1}, 'K', 0},
    {"NoExitWalkwaysKeepsTheWalk", TrainActivity::Drop, StationDoorDirection::Right, "Exit", {}, {}, 'K', 0},
};

INSTANTIATE_TEST_SUITE_P(Stations, ExitContact, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitContact, WithoutACurrentStationTheContactIsIgnored) {
    World w;
    PassengerStationOptions o;
    o.activity = TrainActivity::Drop;
    PassengerStation s = passengerStation(w.engine(), o);
    s.station->leftExitSplies.push_back(&walkway(w.engine(), "LeftExit", {1, 0, 50}));
    s.train->currentStation.reset();
    exitVolume(w);
    s.pool[0]->setActive(true);
    w.step();
    s.pool[0]->transform().setPosition({0, 0, 50});
    w.step();
    EXPECT_EQ(s.movers[0]->path.get(), nullptr);
}

}  // namespace
