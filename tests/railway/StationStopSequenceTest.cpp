/*
 * Follows whole station stops through game time, from standstill to driving on or completing the
 * level. Helpers bring the train to a halt and return the game time of an event, and the tests
 * compare gaps between such times with the expected waits. Call recorders on the controller's
 * events show which of them fired and how often. Auto-drive and button play are run from end to
 * end, while the other tests look at one decision: whether doors are offered, what Leave does, and
 * how a stop with platforms on both sides behaves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "support/CallRecorder.h"
#include "support/StationBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationBehaviour;
using RailroadSystem::StationDoorDirection;

namespace {

// Game time moves in whole frames, so an event can be seen a frame late. The extra half frame
// keeps a difference of one frame clear of rounding.
constexpr double kFrameTolerance = 1.5 * kFrame;

// Steps until `cond` holds (at most `seconds` of game time) and returns the game time then;
// -1 when it never held.
double timeWhen(World& w, const std::function<bool()>& cond, double seconds) {
    // The cast drops a part of a frame, so one more is added to cover the full span.
    const int frames = static_cast<int>(seconds / kFrame) + 1;
    return w.stepUntil(cond, frames) ? w->time().time() : -1;
}

// Runs in and stands the train still; returns the game time of the standstill.
double stopAtStation(World& w, StopWorld& s) {
    // The order matters: the train must enter the station before its speed is set to 0, and the
    // listener must be in place before the step in which the controller sees the standstill.
    s.runIntoStation();
    s.locomotive->kph = 0;
    CallRecorder stood(w.engine());
    s.controller->onStop.addListener(stood.listener());
    w.step();
    // Gives -1 unless onStop fired exactly once in that single step.
    return stood.count() == 1 ? stood.calls()[0].gameTime : -1;
}

TEST(StationAutoDrive, AFiveSecondStopWarnsFifteenSecondsAfterStandstillAndClosesTheDoorsFourAndAHalfLater) {
    World w;
    StopOptions options;
    options.autoDrive = true;
    options.stopTimeout = 5;
    StopWorld s = stopWorld(w.engine(), options);
    CallRecorder warned(w.engine()), left(w.engine());
    // The listeners are added before the run-in, so nothing that fires during the stop is missed.
    s.controller->onLeaveWarning.addListener(warned.listener());
    s.controller->onLeave.addListener(left.listener());
    RailroadSystem::TrainDoorsController& doors = *s.engineCar.doors;

    const double standstill = stopAtStation(w, s);
    ASSERT_GE(standstill, 0);
    // The last argument is only a search limit, wider than the expected wait. If the doors never
    // opened, the time would be -1 and the difference negative, so the check would fail.
    const double opened = timeWhen(w, [&] { return doors.PassengerLeftDoorOpen(); }, 5);
    EXPECT_NEAR(opened - standstill, 1, kFrameTolerance) << "the doors open on their own";
    EXPECT_FALSE(s.openDoorBtn->sceneObject().activeSelf()) << "no button under auto-drive";
    EXPECT_TRUE(s.leftCam->sceneObject().activeSelf()) << "with the station camera";

    // With the standstill at time t, the doors open at t + 1, the warning comes at t + 15 and the
    // doors close at t + 19.5.
    const double warning = timeWhen(w, [&] { return warned.count() > 0; }, 30);
    EXPECT_NEAR(warning - standstill, 15, kFrameTolerance);
    const double closed = timeWhen(w, [&] { return !doors.PassengerLeftDoorOpen(); }, 10);
    EXPECT_NEAR(closed - warning, 4.5, kFrameTolerance);

    // Doors closed -> 1 s -> fade -> camera back; every stop set haveToComplete, so Leave
    // completes the level instead of driving on.
    EXPECT_TRUE(w.stepUntil([&] { return !s.rig->changes.empty(); }, 600));
    // The whole list is compared, so exactly one camera change may have been made by now.
    EXPECT_EQ(s.rig->changes, std::vector<RailroadSystem::Cameras>{RailroadSystem::Cameras::FixedCamera});
    EXPECT_EQ(left.count(), 0u);
    EXPECT_TRUE(s.canvas->activeSelf());
}

TEST(StationNormalPlay, TheButtonsFollowTheStopFromStandstillToTheDoorsClosing) {
    World w;
    // With this key at 0 the tutorial box is expected to come up together with the door button.
    w->settings().setInt(StoredKeys::GameplayTutorial, 0);
    StopOptions options;
    options.activity = RailroadSystem::TrainActivity::Pick;
    options.wagons = 2;
    StopWorld s = stopWorld(w.engine(), options);
    CallRecorder left(w.engine());
    s.controller->onLeave.addListener(left.listener());

    const double standstill = stopAtStation(w, s);
    const double offered = timeWhen(w, [&] { return s.openDoorBtn->sceneObject().activeSelf(); }, 5);
    EXPECT_NEAR(offered - standstill, 1, kFrameTolerance);
    EXPECT_EQ(s.tutorialText->text, "message 8");
    EXPECT_TRUE(s.board.tutorialBox->activeSelf());
    EXPECT_TRUE(s.tutorialTween->isPlaying("0"));

    // The click follows the offer without a step between, so the wait measured next is the same
    // whether it is counted from the offer or from the click.
    s.openDoorBtn->click();
    EXPECT_TRUE(s.engineCar.doors->PassengerLeftDoorOpen());
    EXPECT_TRUE(s.leftCam->sceneObject().activeSelf()) << "the button also switches to the station camera";

    const double warnable = timeWhen(w, [&] { return s.warningBtn->activeSelf(); }, 10);
    EXPECT_NEAR(warnable - offered, 5, kFrameTolerance) << "the HUD's wait of the stop timeout";
    // Using the warning hides its button and starts the wait for the close button. With the
    // standstill at time t, the buttons come at t + 1, t + 6 and t + 9.
    s.board.ui->GiveLeaveWarning();
    EXPECT_FALSE(s.warningBtn->activeSelf());
    const double closable = timeWhen(w, [&] { return s.closeDoorBtn->activeSelf(); }, 10);
    EXPECT_NEAR(closable - warnable, 3, kFrameTolerance);

    s.board.ui->CloseDoors();
    EXPECT_FALSE(s.engineCar.doors->PassengerLeftDoorOpen());
    // The doors count as closed at once, but the camera comes back only some frames later, so the
    // end state is checked after that change.
    EXPECT_TRUE(w.stepUntil([&] { return !s.rig->changes.empty(); }, 300));
    EXPECT_FALSE(s.leftCam->sceneObject().activeSelf());
    EXPECT_EQ(s.rig->cameraView.cameraAngle, RailroadSystem::Cameras::FixedCamera);
    for (const Vehicle& wagon : s.wagons) EXPECT_TRUE(wagon.seated->activeSelf()) << wagon.object->name();
    EXPECT_EQ(w->log().count("PassengerHere"), 2u);
    for (engine::SceneObject* p : s.passengers) EXPECT_FALSE(p->activeSelf()) << p->name();
    EXPECT_TRUE(s.canvas->activeSelf());
    EXPECT_TRUE(s.speedometer->activeSelf());
    EXPECT_EQ(left.count(), 0u) << "the player drives off";
    // The flag must be cleared on this path as well, although onLeave never fired.
    EXPECT_FALSE(s.board.game->isStationStoping);
}

struct BehaviourCase {
    const char* name;
    StationBehaviour behaviour;
    float timeout;
    bool opensDoors;
};

class StationStandstill : public ::testing::TestWithParam<BehaviourCase> {};

TEST_P(StationStandstill, OnlyALeaveAfterTimeStopWithATimeoutOfZeroOrMoreOffersTheDoors) {
    const BehaviourCase& c = GetParam();
    World w;
    StopWorld s = stopWorld(w.engine());
    CallRecorder after(w.engine()), stood(w.engine());
    s.controller->onAfterStopping.addListener(after.listener());
    s.controller->onStop.addListener(stood.listener());
    // The train stands still already and StopAtStation is called directly, so the behaviour and
    // timeout come from the case and not from a trigger.
    s.locomotive->kph = 0;
    s.controller->StopAtStation(c.behaviour, c.timeout, false);
    // Three seconds is well past the one second after which the button is offered, so a button
    // still hidden then was withheld, not late.
    w.run(3);
    // The standstill is reported in all four cases; only what follows it depends on the behaviour
    // and the timeout.
    EXPECT_EQ(stood.count(), 1u);
    EXPECT_EQ(after.count(), c.opensDoors ? 1u : 0u);
    EXPECT_EQ(s.openDoorBtn->sceneObject().activeSelf(), c.opensDoors);
}

// A timeout of 0 is the lowest that still offers the doors, -2 lies below it, and StopForever
// shows that a good timeout alone is not enough.
INSTANTIATE_TEST_SUITE_P(Behaviours, StationStandstill,
                         ::testing::Values(BehaviourCase{"LeaveAfterTime", StationBehaviour::LeaveAfterTime, 5, true},
                                           BehaviourCase{"ZeroTimeout", StationBehaviour::LeaveAfterTime, 0, true},
                                           BehaviourCase{"StopForever", StationBehaviour::StopForever, 5, false},
                                           BehaviourCase{"NegativeTimeout", StationBehaviour::LeaveAfterTime, -2, false}),
                         [](const ::testing::TestParamInfo<BehaviourCase>& i) { return std::string(i.param.name); });

struct LeaveCase {
    const char* name;
    bool haveToComplete;
};

class StationLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(StationLeave, LeaveCompletesTheLevelWhenItMustElseStartsTheTrainAgain) {
    World w;
    StopOptions options;
    options.turnOffEngines = true;
    StopWorld s = stopWorld(w.engine(), options);
    CallRecorder left(w.engine());
    s.controller->onLeave.addListener(left.listener());
    stopAtStation(w, s);
    // Brake and acceleration get values other than 0, and the throttle a fill other than 1, so a
    // reset can be told from a field that was never touched.
    s.locomotive->brake = 0.8f;
    s.locomotive->acceleration = 0.4f;
    s.board.throttle->setFillAmount(0);
    // Set after the stop, because the stop sets this flag itself and would overwrite an earlier
    // value.
    s.board.game->haveToComplete = GetParam().haveToComplete;

    s.controller->Leave();
    const bool departs = !GetParam().haveToComplete;
    EXPECT_EQ(left.count(), departs ? 1u : 0u);
    // The stop was made with turnOffEngines, so running engines here mean that Leave started them
    // again.
    EXPECT_EQ(s.locomotive->enginesOn, departs);
    EXPECT_FLOAT_EQ(s.locomotive->brake, departs ? 0.0f : 0.8f);
    EXPECT_FLOAT_EQ(s.locomotive->acceleration, departs ? 0.0f : 0.4f) << "the throttle given back is 0";
    // Driving on pairs an acceleration of 0 with a full bar of 1; completing the level leaves both
    // as they were.
    EXPECT_FLOAT_EQ(s.board.throttle->fillAmount(), departs ? 1.0f : 0.0f);
    EXPECT_EQ(s.board.game->isStationStoping, !departs);
}

INSTANTIATE_TEST_SUITE_P(Completion, StationLeave,
                         ::testing::Values(LeaveCase{"HaveToComplete", true}, LeaveCase{"DriveOn", false}),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return std::string(i.param.name); });

TEST(StationBothSides, ABothSidesStopOnlyLogsAtEachCameraStepAndTheDoorsButtonListensOnce) {
    World w;
    StopOptions options;
    options.side = StationDoorDirection::BothSides;
    StopWorld s = stopWorld(w.engine(), options);
    stopAtStation(w, s);
    // The log counts in this test add up over the world's life: 1 after stopping, 2 after the door
    // button, 3 after the switch back.
    EXPECT_EQ(w->log().count("both Side"), 1u) << "stopping camera";
    EXPECT_TRUE(s.fixedCamera->activeSelf()) << "no camera change";
    EXPECT_FALSE(s.cinematicCamera->activeSelf());
    EXPECT_EQ(s.board.game->CurrentCam.get(), s.fixedCamera);

    // Just past the one second wait, so the button is on offer when it is clicked.
    w.run(1.1);
    s.openDoorBtn->click();
    EXPECT_EQ(w->log().count("both Side"), 2u) << "station camera";
    EXPECT_EQ(*s.doorsOpened, (Journal{"PlayerTrain.L0", "PlayerTrain.L1", "PlayerTrain.R0", "PlayerTrain.R1", "Wagon0.L0",
                                       "Wagon0.L1", "Wagon0.R0", "Wagon0.R1"}))
        << "left before right, the locomotive before its wagons";
    for (auto* rig : {s.leftFront, s.rightFront, s.leftCam, s.rightCam}) EXPECT_FALSE(rig->sceneObject().activeSelf());

    s.controller->DeactivateCimaticCamera();
    EXPECT_EQ(w->log().count("both Side"), 3u) << "switch-back";

    // A second stop in the same level offers the same button: one click, one camera step.
    s.backOut();
    // The trigger object is switched on and the speed given back, since stopAtStation left it at
    // 0, so that the train can run in again.
    s.trigger->sceneObject().setActive(true);
    s.locomotive->kph = 40;
    stopAtStation(w, s);
    w.run(1.1);
    ASSERT_TRUE(s.openDoorBtn->sceneObject().activeSelf());
    // The count is taken after the second stop's own camera line, so only the click is measured. A
    // listener added again at each stop would log twice and give before + 2.
    const size_t before = w->log().count("both Side");
    s.openDoorBtn->click();
    EXPECT_EQ(w->log().count("both Side"), before + 1);
}

}  // namespace
