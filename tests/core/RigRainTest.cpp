/*
 * Checks when a spawned rig turns its rain object on: after 45 seconds of scaled time on level 1,
 * and not at all on level 0 or on a level number outside the table.
 */
#include <gtest/gtest.h>

#include "support/RigWorld.h"

using testing_support::RigWorld;

TEST(RigRain, ARainyLevelShowsTheRainFortyFiveSecondsAfterSpawnAndADryLevelNever) {
    const struct {
        int level;
        bool rainy;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        RigWorld r(c.level);
        r.spawn();
        // 44.9 seconds and then 0.2 more straddle the mark: 45.1 in total.
        r.w.run(44.9);
        EXPECT_FALSE(r.rain->activeSelf()) << "level " << c.level;
        r.w.run(0.2);
        EXPECT_EQ(r.rain->activeSelf(), c.rainy) << "level " << c.level;
        r.w.run(60);
        EXPECT_EQ(r.rain->activeSelf(), c.rainy) << "level " << c.level;
    }
}

TEST(RigRain, TheRainDelayCountsScaledTime) {
    RigWorld r(1);
    r.spawn();
    r.w->time().setTimeScale(0);
    // These 60 seconds add nothing at time scale 0, so the full delay still has to pass
    // afterwards.
    r.w.run(60);
    EXPECT_FALSE(r.rain->activeSelf());
    r.w->time().setTimeScale(1);
    r.w.run(45.1);
    EXPECT_TRUE(r.rain->activeSelf());
}

TEST(RigRain, ALevelNumberOutsideTheTableGivesNoRainAndNoCrash) {
    RigWorld r(1);
    r.game->levelNumber = 7;
    r.spawn();
    r.w.run(50);
    EXPECT_FALSE(r.rain->activeSelf());
}
