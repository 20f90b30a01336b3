/*
 * Exercises the HUD's door handlers against a rig of connected objects. Opening the doors starts
 * the stop's passenger action and, for some stops, a leave warning timed in game time. Closing
 * them leads after a delay either to a camera switch behind a fade or to the activity panel with
 * the game frozen. The tests call a handler, run the world to just before and just after a
 * deadline, and read the effects from the rig.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/StoredKeys.h"
#include "support/CallRecorder.h"
#include "support/HudRig.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainActivity;

namespace {

// The order of the members matters: the rig is built inside the world, and the HUD reference is
// taken from the rig.
struct HudDoors : ::testing::Test {
    World w;
    HudRig rig = buildHudRig(w.engine());
    UIManager& hud = *rig.hud;

    void SetUp() override { w.step(); }  // the HUD's first frame
    double now() { return w->time().time(); }
};

// What one kind of stop should cause. The two counts are exact, so 0 means that the action must
// not start.
struct DoorCase {
    const char* name;
    TrainActivity activity;
    bool autoDrive;
    int drops;               // DropPassengers calls
    int boardings;           // AssignRoutes calls
    bool warningAfterTimeout;
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the plain fixture, so the TEST_F cases below can share HudDoors without
// having one.
class HudDoorsByActivity : public HudDoors, public ::testing::WithParamInterface<DoorCase> {};

}  // namespace

TEST_P(HudDoorsByActivity, OpenTheDoorsAndStartOnlyTheStopsOwnPassengerAction) {
    const DoorCase& c = GetParam();
    // The stop's activity and the driving mode are set before the doors open, as they decide what
    // OpenDoors starts.
    rig.trigger->TrainActivity(c.activity);
    rig.game->AutoDrive = c.autoDrive;

    hud.OpenDoors();
    EXPECT_FALSE(rig.openDoorBtn->sceneObject().activeSelf());
    EXPECT_TRUE(rig.leftDoor->IsOpen());
    EXPECT_TRUE(rig.doors->PassengerLeftDoorOpen());
    EXPECT_EQ(c.drops, rig.dropManager->drops);
    // An ASSERT, because the element access below needs the list to have the expected size.
    ASSERT_EQ(static_cast<size_t>(c.boardings), rig.station->assigned.size());
    if (c.boardings) {
        EXPECT_EQ(StationDoorDirection::Left, rig.station->assigned[0]) << "the trigger's door side";
    }

    // The trigger's stop time is 5 s of game time.
    w.run(4.9);
    EXPECT_FALSE(rig.warningBtn->activeSelf()) << "never before the stop time";
    // Brings the total to 5.1 s. Together with the 4.9 s above this brackets the deadline without
    // depending on the exact frame.
    w.run(0.2);
    EXPECT_EQ(c.warningAfterTimeout, rig.warningBtn->activeSelf());
    w.run(30);
    EXPECT_EQ(c.warningAfterTimeout, rig.warningBtn->activeSelf()) << "nothing else shows or hides it";
    EXPECT_EQ(c.drops, rig.dropManager->drops);
}

// Only a pick-up stop driven by hand ends in a warning: auto drive suppresses it, and a drop stop
// never has it. A stop marked Both opens its doors but starts neither action.
INSTANTIATE_TEST_SUITE_P(
    Table, HudDoorsByActivity,
    ::testing::Values(DoorCase{"Drop", TrainActivity::Drop, false, 1, 0, false},
                      DoorCase{"DropAutoDrive", TrainActivity::Drop, true, 1, 0, false},
                      DoorCase{"Pick", TrainActivity::Pick, false, 0, 1, true},
                      DoorCase{"PickAutoDrive", TrainActivity::Pick, true, 0, 1, false},
                      DoorCase{"Both", TrainActivity::Both, false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudDoors, OpeningTheDoorsWhileTheTutorialBoxIsShownEndsTheTutorial) {
    // The box has to be showing when the doors open. The next test leaves it hidden and expects no
    // flag.
    rig.tutorial->tutorialContainer->setActive(true);
    hud.OpenDoors();
    EXPECT_FALSE(rig.tutorial->tutorialContainer->activeSelf());
    EXPECT_EQ(1, w->settings().getInt(StoredKeys::GameplayTutorial));
}

TEST_F(HudDoors, OpeningTheDoorsWithTheTutorialBoxHiddenLeavesTheTutorialFlagAlone) {
    hud.OpenDoors();
    // Asks for the key and not its value, since an absent key and a stored 0 could read the same.
    EXPECT_FALSE(w->settings().hasKey(StoredKeys::GameplayTutorial));
    EXPECT_EQ(1u, rig.station->assigned.size()) << "the stop goes on as usual";
}

TEST_F(HudDoors, AHudWithoutATutorialStillBoardsAndWarns) {
    // Takes away the HUD's reference alone; the tutorial object itself stays in the world.
    rig.hud->tutorial.reset();
    hud.OpenDoors();
    EXPECT_EQ(1u, rig.station->assigned.size());
    w.run(5.1);
    EXPECT_TRUE(rig.warningBtn->activeSelf());
    EXPECT_FALSE(w->settings().hasKey(StoredKeys::GameplayTutorial));
}

// The game time adds up to 2 + 0.0001 + 2.9 = 4.9 s at the last check without a warning, and the
// final 0.2 s carries it past 5.
TEST_F(HudDoors, TheWarningTimerCountsGameTimeSoAPauseHoldsItBack) {
    hud.OpenDoors();
    w.run(2);
    hud.PauseClick();
    w.run(10);
    EXPECT_FALSE(rig.warningBtn->activeSelf()) << "10 s of real time at 0.00001 is no game time";
    // Sets the scale directly, so that nothing else done on resuming can affect the timer.
    w->time().setTimeScale(1);
    w.run(2.9);
    EXPECT_FALSE(rig.warningBtn->activeSelf());
    w.run(0.2);
    EXPECT_TRUE(rig.warningBtn->activeSelf());
}

TEST_F(HudDoors, TheLeaveWarningButtonWarnsThroughTheStationController) {
    hud.GiveLeaveWarning();
    ASSERT_EQ(1u, rig.stationController->leaveWarnings.size());
}

TEST_F(HudDoors, ClosingTheDoorsFadesOverTheCameraSwitchBackOneSecondLater) {
    // Opens the doors without going through the HUD, so no warning timer or boarding starts, yet
    // the later check that they are closed still means something.
    rig.doors->OpenPassengersDoors();
    CallRecorder earlier(w.engine());
    // Added before CloseDoors, so that a listener is there to be removed; a count of 0 after the
    // fade proves it was.
    rig.fader->OnComplete.addListener(earlier.listener());
    const double closedAt = now();

    hud.CloseDoors();
    EXPECT_FALSE(rig.closeDoorBtn->activeSelf());
    EXPECT_FALSE(rig.leftDoor->IsOpen());
    // The checks at 0.95 s and 1.05 s bracket the one-second wait. The station stop and the forced
    // stop end together with it, while the camera has to wait for the cover.
    w.run(0.95);
    EXPECT_TRUE(rig.game->isStationStoping) << "the stop lasts until the doors-closed second is over";
    EXPECT_TRUE(rig.locomotive->forceStop);
    w.run(0.1);
    EXPECT_FALSE(rig.game->isStationStoping);
    EXPECT_FALSE(rig.locomotive->forceStop);
    EXPECT_TRUE(rig.faderImage->enabled()) << "the cover has begun";
    EXPECT_TRUE(rig.stationController->cameraSwitchBacks.empty()) << "not before the screen is covered";

    w.run(3);
    ASSERT_EQ(1u, rig.stationController->cameraSwitchBacks.size());
    // One second of wait, then half a second of cover.
    EXPECT_NEAR(closedAt + 1.5, rig.stationController->cameraSwitchBacks[0], 2.0 / 60);
    EXPECT_EQ(0u, earlier.count()) << "the fader's earlier listeners are removed";
    EXPECT_FALSE(rig.faderImage->enabled()) << "revealed again";
    EXPECT_FALSE(rig.activityPanel->activeSelf()) << "not an activity area";
    EXPECT_FLOAT_EQ(1.0f, w->time().timeScale());
}

TEST_F(HudDoors, ClosingTheDoorsInAnActivityAreaFreezesTheGameBehindThePanelThreeSecondsLater) {
    // This flag selects the panel branch. It is used up: the check after the panel opens expects
    // it to be false again.
    hud.isActivtyArea = true;
    hud.CloseDoors();
    // The checks at 2.95 s and 3.05 s bracket the three-second delay, and the panel, the freeze
    // and the ad must all fall between them.
    w.run(2.95);
    EXPECT_FALSE(rig.activityPanel->activeSelf());
    EXPECT_FLOAT_EQ(1.0f, w->time().timeScale());
    EXPECT_EQ(0, rig.ads->interstitials);
    w.run(0.1);
    EXPECT_TRUE(rig.activityPanel->activeSelf());
    EXPECT_EQ(0.0f, w->time().timeScale());
    EXPECT_FALSE(hud.isActivtyArea);
    EXPECT_EQ(1, rig.ads->interstitials);
    EXPECT_FLOAT_EQ(-138.1551f, rig.sound.level("train")) << "game sounds silenced";
    EXPECT_FLOAT_EQ(0.0f, rig.sound.level("ui")) << "interface sounds keep playing";

    const double frozenAt = w->time().time();
    // The world goes on stepping frames while game time stands still, so equal time stamps show a
    // freeze and not a halted loop.
    w.run(5);
    EXPECT_EQ(frozenAt, w->time().time()) << "time scale 0 stops game time entirely";

    hud.Continue();
    EXPECT_FALSE(rig.activityPanel->activeSelf());
    EXPECT_FLOAT_EQ(1.0f, w->time().timeScale());
    EXPECT_FLOAT_EQ(0.0f, rig.sound.level("train")) << "restored from the stored \"Sound\" of 1";
}
