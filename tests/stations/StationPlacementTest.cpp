// Waiting passengers: which pool members a station puts on which platform spots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PassengerBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::TrainActivity;

namespace {

// Warnings of the station itself (other parts of the world may warn about their own gaps).
size_t stationWarnings(const engine::Log& log) {
    size_t n = 0;
    for (const auto& line : log.lines())
        n += line.level == engine::LogLevel::Warning && line.text.find("StationManager on 'Station'") != std::string::npos;
    return n;
}

struct PlacementCase {
    const char* name;
    TrainActivity activity;
    int leftSpots, rightSpots, pool;
    // Pool index placed on each left spot / right spot, in spot order.
    std::vector<int> left, right;
    bool warns;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PutsPoolMembersOnAllButTheLastSpotOfEachSide) {
    const PlacementCase& c = GetParam();
    World w;
    PassengerStationOptions o;
    o.activity = c.activity;
    o.leftSpots = c.leftSpots;
    o.rightSpots = c.rightSpots;
    o.pool = c.pool;
    PassengerStation s = passengerStation(w.engine(), o);
    const size_t warningsBefore = stationWarnings(w->log());
    w.step();

    ASSERT_EQ(s.station->leftPassengers.size(), c.left.size());
    ASSERT_EQ(s.station->rightPassengers.size(), c.right.size());
    std::vector<bool> placed(s.pool.size(), false);
    for (size_t k = 0; k < c.left.size(); ++k) {
        engine::SceneObject* p = s.pool[static_cast<size_t>(c.left[k])];
        EXPECT_EQ(s.station->leftPassengers[k].get(), p) << "left spot " << k;
        EXPECT_EQ(p->transform().position(), s.leftSpots[k]->transform().position());
        EXPECT_TRUE(p->activeSelf());
        placed[static_cast<size_t>(c.left[k])] = true;
    }
    for (size_t k = 0; k < c.right.size(); ++k) {
        engine::SceneObject* p = s.pool[static_cast<size_t>(c.right[k])];
        EXPECT_EQ(s.station->rightPassengers[k].get(), p) << "right spot " << k;
        EXPECT_EQ(p->transform().position(), s.rightSpots[k]->transform().position());
        EXPECT_TRUE(p->activeSelf());
        placed[static_cast<size_t>(c.right[k])] = true;
    }
    // Everybody else stays hidden where the pool keeps them.
    for (size_t i = 0; i < s.pool.size(); ++i) {
        if (placed[i]) continue;
        EXPECT_FALSE(s.pool[i]->activeSelf()) << "pool member " << i;
        EXPECT_EQ(s.pool[i]->transform().position(), engine::Vector3::zero()) << "pool member " << i;
    }
    EXPECT_EQ(stationWarnings(w->log()) > warningsBefore, c.warns);
}

const PlacementCase kPlacementCases[] = {
    // Member 2 (the last left spot's number) is skipped; the right side starts at L = 3.
    {"ThreeSpotsPerSide", TrainActivity::Pick, 3, 3, 8, {0, 1}, {3, 4}, false},
    {"OneSpotPerSide", TrainActivity::Pick, 1, 1, 8, {}, {}, false},
    {"NoSpots", TrainActivity::Pick, 0, 0, 8, {}, {}, false},
    {"NoLeftSpotsStillStartsRightAtZero", TrainActivity::Pick, 0, 3, 8, {}, {0, 1}, false},
    {"DropOffStation", TrainActivity::Drop, 3, 3, 8, {}, {}, false},
    {"BothStation", TrainActivity::Both, 3, 3, 8, {}, {}, false},
    // Too small a pool: the spots it can fill are filled, the rest stay empty, with a warning.
    {"PoolSmallerThanSpots", TrainActivity::Pick, 3, 3, 4, {0, 1}, {3}, true},
    {"EmptyPool", TrainActivity::Pick, 3, 3, 0, {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Stations, Placement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StationPlacement, AStationWithoutItsTriggerWarnsNamingItAndPlacesNobody) {
    World w;
    PassengerStation s = passengerStation(w.engine());
    s.station->stationtrigger.reset();
    w.step();
    EXPECT_TRUE(s.station->leftPassengers.empty());
    EXPECT_TRUE(s.station->rightPassengers.empty());
    EXPECT_EQ(stationWarnings(w->log()), 1u);
}

}  // namespace
