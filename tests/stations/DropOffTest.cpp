// Letting passengers off: one to three per wagon, a second apart, then the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/LogWarnings.h"
#include "support/PassengerBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainActivity;

namespace {

constexpr const char* kCompleteLine = "passengers out, level complete";

// Runs a drop-off and notes, frame by frame, when each pool member appears.
struct DropRun {
    std::vector<double> shownAt;  // per pool member; -1 while never shown
    double completedAt = -1;

    void watch(World& w, const PassengerStation& s, double seconds) {
        shownAt.assign(s.pool.size(), -1);
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            for (size_t i = 0; i < s.pool.size(); ++i)
                if (shownAt[i] < 0 && s.pool[i]->activeSelf()) shownAt[i] = w->time().time();
            w.step();
        }
        for (const auto& line : w->log().lines())
            if (line.text.find(kCompleteLine) != std::string::npos) completedAt = line.gameTime;
    }
    int released() const {
        return static_cast<int>(std::count_if(shownAt.begin(), shownAt.end(), [](double t) { return t >= 0; }));
    }
};

PassengerStationOptions dropOff(StationDoorDirection side, int pool, int wagons) {
    PassengerStationOptions o;
    o.activity = TrainActivity::Drop;
    o.side = side;
    o.pool = pool;
    o.wagons = wagons;
    o.haveToComplete = true;
    return o;
}

// Which wagon a released passenger came out of: the wagon whose drop walkway it was given.
int wagonOf(const PassengerStation& s, size_t member, StationDoorDirection side) {
    for (size_t w = 0; w < s.wagons.size(); ++w) {
        const auto& paths = side == StationDoorDirection::Left ? s.wagons[w]->leftDropPoints : s.wagons[w]->rightDropPoints;
        if (s.movers[member]->path.get() == paths[0].get()) return static_cast<int>(w);
    }
    return -1;
}

TEST(DropOff, APoolOfFiveAndFourWagonsReleasesEachSecondThenCompletesSevenSecondsAfterTheLastWait) {
    // Several seeds, so both the exhausted pool and the short draws are met.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto options = World::defaultOptions();
        options.seed = seed;
        World w(std::move(options));
        PassengerStation s = passengerStation(w.engine(), dropOff(StationDoorDirection::Left, 5, 4));
        w.step();
        s.drop->DropPassengers();
        DropRun run;
        run.watch(w, s, 20);

        const int n = run.released();
        // Every wagon lets at least one off while the pool lasts; the pool caps it at five.
        ASSERT_GE(n, 4);
        ASSERT_LE(n, 5);
        EXPECT_EQ(s.board->activatedPasengercount, n);
        // Pool members are taken in order, a second apart.
        for (int i = 0; i < n; ++i) {
            ASSERT_GE(run.shownAt[static_cast<size_t>(i)], 0) << "member " << i;
            if (i > 0) {
                EXPECT_NEAR(run.shownAt[static_cast<size_t>(i)] - run.shownAt[static_cast<size_t>(i - 1)], 1.0, 0.02);
            }
        }
        // Wagons in train order, none more than three times.
        std::vector<int> perWagon(4, 0);
        int last = -1;
        for (int i = 0; i < n; ++i) {
            int wagon = wagonOf(s, static_cast<size_t>(i), StationDoorDirection::Left);
            ASSERT_GE(wagon, last);
            last = wagon;
            ++perWagon[static_cast<size_t>(wagon)];
        }
        // A wagon lets nobody off only once the pool is used up before its turn.
        bool poolOut = false;
        for (int c : perWagon) {
            EXPECT_LE(c, 3);
            if (c == 0) {
                poolOut = true;
            } else {
                EXPECT_FALSE(poolOut) << "a wagon released after an empty one";
            }
        }
        if (poolOut) {
            EXPECT_EQ(n, 5);
        }
        // A released passenger walks its drop walkway backwards from waypoint 4.
        EXPECT_TRUE(s.movers[0]->reverse);
        EXPECT_TRUE(s.movers[0]->moveToPath);
        EXPECT_EQ(s.movers[0]->startPoint, 4);
        // The wait follows the last release too: 1 s + 7 s.
        ASSERT_GE(run.completedAt, 0);
        EXPECT_NEAR(run.completedAt - run.shownAt[static_cast<size_t>(n - 1)], 8.0, 0.05);
    }
}

TEST(DropOff, ALaterDropOffContinuesWithTheMembersNoDropOffTookYet) {
    World w;
    PassengerStation s = passengerStation(w.engine(), dropOff(StationDoorDirection::Right, 8, 1));
    s.board->activatedPasengercount = 6;
    w.step();
    s.drop->DropPassengers();
    DropRun run;
    run.watch(w, s, 12);
    for (size_t i = 0; i < 6; ++i) EXPECT_LT(run.shownAt[i], 0) << "member " << i;
    EXPECT_GE(run.shownAt[6], 0);
    EXPECT_EQ(wagonOf(s, 6, StationDoorDirection::Right), 0);
    EXPECT_LE(s.board->activatedPasengercount, 8);
}

struct EndCase {
    const char* name;
    StationDoorDirection side;
    int pool;
    int wagons;
    bool haveToComplete;
    int released;
    double completesAfter;  // seconds after DropPassengers; < 0: never
};

class DropOffEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(DropOffEnd, ReachesItsCompletionStepWhateverWasReleased) {
    const EndCase& c = GetParam();
    World w;
    PassengerStationOptions o = dropOff(c.side, c.pool, c.wagons);
    o.haveToComplete = c.haveToComplete;
    PassengerStation s = passengerStation(w.engine(), o);
    w.step();
    const double start = w->time().time();
    s.drop->DropPassengers();
    DropRun run;
    run.watch(w, s, 15);
    EXPECT_EQ(run.released(), c.released);
    if (c.completesAfter < 0) {
        EXPECT_LT(run.completedAt, 0);
    } else {
        EXPECT_NEAR(run.completedAt - start, c.completesAfter, 0.05);
    }
}

const EndCase kEndCases[] = {
    // BothSides releases nobody and goes straight to the 7 s wait.
    {"BothSidesReleasesNobody", StationDoorDirection::BothSides, 5, 2, true, 0, 7.0},
    // An empty pool places nobody and never waits a second.
    {"EmptyPool", StationDoorDirection::Left, 0, 3, true, 0, 7.0},
    {"NoWagons", StationDoorDirection::Right, 5, 0, true, 0, 7.0},
    {"NotToComplete", StationDoorDirection::Left, 1, 1, false, 1, -1},
};

INSTANTIATE_TEST_SUITE_P(Stations, DropOffEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropOff, AWagonWithoutDropWalkwaysIsSkippedWithAWarningAndTheNextStillReleases) {
    World w;
    PassengerStation s = passengerStation(w.engine(), dropOff(StationDoorDirection::Left, 5, 2));
    s.wagons[0]->leftDropPoints.clear();
    w.step();
    const size_t before = warningCount(w->log());
    s.drop->DropPassengers();
    DropRun run;
    run.watch(w, s, 5);
    EXPECT_GT(warningCount(w->log()), before);
    ASSERT_GE(run.shownAt[0], 0);
    EXPECT_EQ(wagonOf(s, 0, StationDoorDirection::Left), 1);
}

}  // namespace
