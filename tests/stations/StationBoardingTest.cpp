// Boarding: which platform's passengers walk to the train, in what order, to which door.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogWarnings.h"
#include "support/PassengerBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;

namespace {

// Runs a station's boarding call and its door search on stations made by passengerStation. A
// boarding test builds the station, steps a frame so that the waiting passengers take their spots,
// then calls AssignRoutes and reads the movers. The door search is called directly, with no frame
// before it. Movers, pool members and door paths are picked by index, so the expected values
// depend on the order in which the builder makes them.
struct BoardingCase {
    const char* name;
    StationDoorDirection side;
    bool revert;
    // Pool members that set off, in order (3 spots a side: left holds 0, 1; right 3, 4).
    std::vector<std::string> walkers;
};

class Boarding : public ::testing::TestWithParam<BoardingCase> {};

TEST_P(Boarding, SendsTheDoorSidesPlatformToTheTrainInListOrder) {
    const BoardingCase& c = GetParam();
    World w;
    PassengerStationOptions o;
    o.side = c.side;
    o.revertPassengers = c.revert;
    o.moverJournal = std::make_shared<Journal>();
    PassengerStation s = passengerStation(w.engine(), o);
    w.step();
    // Drops whatever the first frame wrote, so the journal holds only what AssignRoutes sets off.
    o.moverJournal->clear();

    const long frame = w->time().frameCount();
    s.station->AssignRoutes(c.side);

    EXPECT_EQ(*o.moverJournal, c.walkers);
    for (const std::string& name : c.walkers) {
        // The digits after the prefix are the pool index, which is the mover index too:
        // "Passenger3" gives 3 and so movers[3].
        size_t i = static_cast<size_t>(std::stoi(name.substr(std::string("Passenger").size())));
        EXPECT_EQ(s.movers[i]->path.get(), s.doorPaths[0]) << name;
        EXPECT_TRUE(s.movers[i]->isMoving()) << name;
    }
    // Nobody starts later: all of a stop's passengers set off in the same frame.
    EXPECT_EQ(w->time().frameCount(), frame);
    // A delayed start would add a journal line during these frames and break the size check.
    w.step(30);
    EXPECT_EQ(o.moverJournal->size(), c.walkers.size());
}

// Reverting swaps the platforms, not the doors: Left boards 0 and 1 normally, but 3 and 4 when
// reverted. With BothSides the same four walk either way and only the order of the two lists
// changes.
const BoardingCase kBoardingCases[] = {
    {"LeftDoors", StationDoorDirection::Left, false, {"Passenger0", "Passenger1"}},
    {"RightDoors", StationDoorDirection::Right, false, {"Passenger3", "Passenger4"}},
    {"BothSidesLeftListFirst", StationDoorDirection::BothSides, false, {"Passenger0", "Passenger1", "Passenger3", "Passenger4"}},
    {"RevertedLeftDoorsBoardTheRightPlatform", StationDoorDirection::Left, true, {"Passenger3", "Passenger4"}},
    {"RevertedRightDoorsBoardTheLeftPlatform", StationDoorDirection::Right, true, {"Passenger0", "Passenger1"}},
    {"RevertedBothSidesRightListFirst", StationDoorDirection::BothSides, true, {"Passenger3", "Passenger4", "Passenger0", "Passenger1"}},
};

INSTANTIATE_TEST_SUITE_P(Stations, Boarding, ::testing::ValuesIn(kBoardingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StationBoarding, TheTriggersDoorSideDecidesNotTheArgument) {
    World w;
    PassengerStationOptions o;
    o.side = StationDoorDirection::Right;
    PassengerStation s = passengerStation(w.engine(), o);
    w.step();
    // The argument says Left while the trigger says Right. Mover 3, on the right platform, is
    // switched on and mover 0 is not, so the trigger wins.
    s.station->AssignRoutes(StationDoorDirection::Left);
    EXPECT_FALSE(s.movers[0]->enabled());
    EXPECT_TRUE(s.movers[3]->enabled());
}

TEST(StationBoarding, APassengerWithoutAMoverIsSkippedAndTheOthersStillBoard) {
    World w;
    PassengerStation s = passengerStation(w.engine());
    w.step();
    // Only the mover goes, and only after the first frame, so its passenger already stands on the
    // left platform, ahead of Passenger1, when boarding begins.
    w->destroy(*s.movers[0]);
    w.step();
    s.station->AssignRoutes(StationDoorDirection::Left);
    EXPECT_TRUE(s.movers[1]->isMoving());
}

TEST(StationBoarding, AnEmptyDoorPathListLeavesPassengersStandingWithAWarning) {
    World w;
    PassengerStationOptions o;
    o.doorPathsX = {};
    PassengerStation s = passengerStation(w.engine(), o);
    w.step();
    // Counted after the placing frame, so a rise can only come from boarding or the ten frames
    // after it.
    const size_t before = warningCount(w->log());
    s.station->AssignRoutes(StationDoorDirection::Left);
    w.step(10);
    EXPECT_FALSE(s.movers[0]->isMoving());
    EXPECT_EQ(s.pool[0]->transform().position(), s.leftSpots[0]->transform().position());
    EXPECT_GT(warningCount(w->log()), before);
}

struct DoorCase {
    const char* name;
    std::vector<float> doorsX;  // the passenger stands at x = 0
    int nearest;                // index into the door paths; -1 for none
};

class NearestDoor : public ::testing::TestWithParam<DoorCase> {};

TEST_P(NearestDoor, PicksTheStrictlyNearestPathTheFirstOnATie) {
    const DoorCase& c = GetParam();
    World w;
    PassengerStationOptions o;
    o.doorPathsX = c.doorsX;
    PassengerStation s = passengerStation(w.engine(), o);
    engine::SceneObject& passenger = w->createObject("Walker");
    engine::WaypointPath* found = s.station->FindNearestDoorPath(passenger);
    // With no paths to choose from the search returns null, so callers have to check the result
    // before using it.
    if (c.nearest < 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        EXPECT_EQ(found, s.doorPaths[static_cast<size_t>(c.nearest)]);
    }
}

// Distance counts, not sign. For {7, -2, 2} the distances are 7, 2 and 2: index 1 beats index 0,
// and index 2 only equals it, so 1 stays. For {6, 3, -1} they are 6, 3 and 1, so each later path
// wins and the answer is 2.
const DoorCase kDoorCases[] = {
    {"EqualDistanceFirstWins", {-2, 2}, 0},
    {"EqualDistanceAfterAFartherOne", {7, -2, 2}, 1},
    {"LaterNearerWins", {6, 3, -1}, 2},
    {"Empty", {}, -1},
};

INSTANTIATE_TEST_SUITE_P(Stations, NearestDoor, ::testing::ValuesIn(kDoorCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
