/*
 * Steps a whole train frame by frame and checks which braking deceleration rate is in force once
 * the throttle closes. Each test activates the train and brings it to 70 before it touches flags
 * or rates, so the next step starts from a known speed. A step is a sixtieth of a second: a rate
 * of 60 takes 1 unit off the speed. The rate carries over between frames; some rules replace it,
 * while others keep it or add to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/Cruise.h"
#include "support/LocomotiveBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::SplineBasedLocomotive;

namespace {

// A train at 70 (top speed 70) closes its throttle with the braking rate preset to 100;
// what rate does the level's rule give it in that frame?
struct RuleCase {
    const char* name;
    // False builds a world with no level board, and the three flags on the next line are then not
    // written.
    bool board;
    bool levelFailed, cinematic, stationStop;
    bool forceStop, pressureBrake;
    float expectedRate;
    // Whether the rule also empties the throttle gauge, which starts at 0.7; looked at only when
    // there is a board.
    bool throttleFillZeroed;
};

TEST(LocomotiveBrakingRule, TheLevelsFlagsPickTheBrakingRateEachFrame) {
    // Differs from both 60 and 400, so a kept rate cannot be mistaken for a computed one.
    const float preset = 100;
    // The share of top speed times 40, plus 20: 60 at full speed, 20 at rest.
    const float byDefault = 70.0f / 70 * 40 + 20;
    const RuleCase cases[] = {
        {"no GameManager: default rule", false, false, false, false, false, false, byDefault, false},
        {"plain driving: default rule", true, false, false, false, false, false, byDefault, false},
        {"failed level keeps the crash rate", true, true, false, false, false, false, preset, false},
        {"cinematic keeps its rate", true, false, true, false, false, false, preset, false},
        {"failed level wins over a pressure brake", true, true, false, false, false, true, preset, false},
        {"station stop: default rule", true, false, false, true, false, false, byDefault, false},
        {"forced station stop grows the rate", true, false, false, true, true, false, preset + 6, true},
        {"force stop outside a station stop is ignored", true, false, false, false, true, false, byDefault, false},
        {"pressure brake", true, false, false, false, false, true, 400, false},
        {"a station stop overrides a pressure brake", true, false, false, true, false, true, byDefault, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        LevelBoard board;
        if (c.board) board = levelBoard(w.engine());
        DrivenTrain t = drivenTrain(w.engine());
        SplineBasedLocomotive& loco = *t.locomotive;
        t.activate();
        cruiseAt70(w, t);

        if (c.board) {
            board.game->isLevelFailed = c.levelFailed;
            board.game->isCinematicView = c.cinematic;
            board.game->isStationStoping = c.stationStop;
            board.throttle->setFillAmount(0.7f);
        }
        loco.forceStop = c.forceStop;
        loco.is_pressureBrake = c.pressureBrake;
        // Written after the cruise and right before the step, because a frame under the default
        // rule replaces whatever rate it finds.
        loco.BrakingDecelerationRate(preset);
        loco.Acceleration(0);
        w.step();

        EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), c.expectedRate);
        // The speed already falls by the newly picked rate, so the rule runs before the speed
        // moves: 400 leaves 70 - 6.67 = 63.33 after one frame.
        EXPECT_NEAR(loco.CurrentSpeed(), 70 - c.expectedRate / 60, 1e-3);
        if (c.board) {
            EXPECT_FLOAT_EQ(board.throttle->fillAmount(), c.throttleFillZeroed ? 0.0f : 0.7f);
        }
    }
}

TEST(LocomotiveBrakingRule, AForcedStationStopGainsSixUnitsAFrameAtFullSpeedAndNothingAtRest) {
    World w;
    LevelBoard board = levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);

    board.game->isStationStoping = true;
    loco.forceStop = true;
    loco.Acceleration(0);
    // The growth is added to whatever rate the cruise left, so that value is read first.
    const float before = loco.BrakingDecelerationRate();
    w.step();
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), before + 6);

    int frames = 0;
    // The frame limit ends the loop if the train never stops; the speed check after it then fails.
    while (loco.CurrentSpeed() > 0 && frames++ < 600) {
        const float rate = loco.BrakingDecelerationRate();
        // Read before the step because the growth follows the speed at the start of the frame: 70
        // adds 6, 35 adds 3.
        const float speed = loco.CurrentSpeed();
        w.step();
        EXPECT_NEAR(loco.BrakingDecelerationRate(), rate + 6 * speed / 70, 1e-3);
    }
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    const float atRest = loco.BrakingDecelerationRate();
    w.step(10);
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), atRest);
    // Harder than the default rule could ever brake.
    EXPECT_GT(atRest, 60);
}

TEST(LocomotiveBrakingRule, APressureBrakeHolds400UntilTheTrainStandsThenClearsItself) {
    World w;
    levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);

    // What the next-train detector does when a last wagon comes close.
    loco.is_pressureBrake = true;
    loco.EmergencyBrakes(true);
    int frames = 0;
    while (loco.is_pressureBrake && frames++ < 120) {
        const float speedBefore = loco.CurrentSpeed();
        w.step();
        // Holds in the clearing frame too: the rate is picked before the flag drops, so the
        // default rule returns one frame later.
        EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 400);
        // The flag clears in the first frame that starts at 0.1 or less.
        EXPECT_EQ(loco.is_pressureBrake, std::fabs(speedBefore) > 0.1f);
    }
    EXPECT_FALSE(loco.is_pressureBrake);
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
    // 70 units at 400 a second: about 11 frames, plus the one that clears the flag.
    EXPECT_LE(frames, 13);
    // The train stands, so the default rule gives 0 x 40 + 20.
    w.step();
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 20);
}

TEST(LocomotiveBrakingRule, AFailedLevelStopsTheTrainAtTheCrashRateTheTriggerSet) {
    World w;
    LevelBoard board = levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    SplineBasedLocomotive& loco = *t.locomotive;
    t.activate();
    cruiseAt70(w, t);

    // The level-failed trigger's writes.
    loco.BrakingDecelerationRate(500);
    loco.EmergencyBrakes(true);
    loco.EnginesOn(false);
    board.throttle->setFillAmount(0);
    // Without this flag the default rule would replace the 500 in the next frame.
    board.game->isLevelFailed = true;
    w.step(8);
    EXPECT_FLOAT_EQ(loco.BrakingDecelerationRate(), 500);
    // Each frame takes 500 / 60 = 8.33, so eight frames leave 3.33. The ninth would overshoot, and
    // the speed stops at 0 instead of turning negative.
    EXPECT_NEAR(loco.CurrentSpeed(), 70 - 8 * 500.0f / 60, 1e-3);
    w.step(2);
    EXPECT_FLOAT_EQ(loco.CurrentSpeed(), 0);
}

}  // namespace
