/*
 * Drives the on-screen driving panel by setting its dial, levers and slider, stepping the world,
 * and reading what reached the locomotive. Tests of single handlers use recording doubles, so the
 * value the panel wrote can be read back untouched; tests of the resulting motion use a real
 * driven train. In a step the panel turns the dial into throttle and the levers into brakes before
 * the locomotive moves. The first step also puts the left lever and the slider at rest, so most
 * tests take one step before they set a control. A waiting track switch or an active keyboard
 * input takes control away from parts of the panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/TrainManager.h"
#include "railway/TrainPlayerInput.h"
#include "support/CallRecorder.h"
#include "support/LocomotiveBuilders.h"
#include "support/LocomotiveDoubles.h"
#include "support/World.h"
#include "systems/HeatandWaterSystem.h"

using namespace testing_support;
using RailroadSystem::SplineBasedLocomotive;

namespace {

// A train object carrying only the stand-ins, for handler tests that must see what the
// panel wrote before any speed model rewrites it.
struct StandInTrain {
    // These pointers borrow objects that live in the engine, so they are valid only as long as the
    // World of the test.
    engine::SceneObject* object = nullptr;
    LocomotiveDouble* locomotive = nullptr;
    DoorsDouble* doors = nullptr;
};

StandInTrain standInTrain(engine::Engine& e) {
    StandInTrain t;
    t.object = &e.createObject("Train");
    t.locomotive = &t.object->addComponent<LocomotiveDouble>();
    t.doors = &t.object->addComponent<DoorsDouble>();
    return t;
}

TEST(DemoUiPanel, StartFacesTheLeversAndTheSliderTheirRestPositions) {
    World w;
    StandInTrain t = standInTrain(w.engine());
    DrivingPanel p = drivingPanel(w.engine(), t.object);
    // Both values are away from rest, so the checks pass only if start-up really resets them.
    p.leftLever->setFillAmount(0.9f);
    p.slider->setValue(0.6f);
    w.step();
    EXPECT_EQ(p.panel->_locomotive.get(), t.locomotive);
    EXPECT_EQ(p.panel->_doorController.get(), t.doors);
    EXPECT_FLOAT_EQ(p.slider->value(), 0);
    // A quarter fill is the left lever's rest position, with its handle at -80 degrees.
    EXPECT_FLOAT_EQ(p.leftLever->fillAmount(), 0.25f);
    EXPECT_NEAR(zAngle(*p.leftHandle), -80, 1e-3);
}

TEST(DemoUiPanel, ThePanelWritesTheLocomotiveBeforeTheLocomotiveMoves) {
    World w;
    DrivenTrain t = drivenTrain(w.engine());
    t.activate();
    t.locomotive->EnginesOn(true);
    // Created after the train: only the update order can put the panel first.
    DrivingPanel p = drivingPanel(w.engine(), &t.locomotive->sceneObject());
    // The throttle is four times the dial's fill, so a quarter gives 1. The needle turns by the
    // same share of a full circle, to -90 degrees.
    p.dial->setFillAmount(0.25f);
    w.step();
    EXPECT_FLOAT_EQ(p.panel->acclerator, 1);
    EXPECT_FALSE(t.locomotive->AutomaticBrakes());
    // One frame of full throttle at 5 a second. Had the locomotive moved before the panel wrote,
    // it would have had no throttle from the dial in this frame.
    EXPECT_NEAR(t.locomotive->CurrentSpeed(), 5.0f / 60, 1e-5);
    EXPECT_NEAR(zAngle(*p.needle), -90, 1e-3);
}

TEST(DemoUiPanel, AReleasedDialDriftsToThreeTenthsSoTheTrainRunsUpToItsCap) {
    World w;
    LevelBoard board = levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    t.activate();
    t.locomotive->EnginesOn(true);
    DrivingPanel p = drivingPanel(w.engine(), &t.locomotive->sceneObject(), &board);
    // Starts at a throttle of 0.4. The throttle passes 1 once the dial has drifted beyond 0.25.
    p.dial->setFillAmount(0.1f);

    // Stays -1 if the throttle does not pass 1 within 60 frames, and then fails the lower bound
    // below.
    int framesToFullThrottle = -1;
    for (int frame = 1; frame <= 60 && framesToFullThrottle < 0; ++frame) {
        w.step();
        if (p.panel->acclerator > 1) framesToFullThrottle = frame;
    }
    // The two bounds demand a gradual drift: neither a jump within a few frames nor one of half a
    // second or more.
    EXPECT_GT(framesToFullThrottle, 5);
    EXPECT_LT(framesToFullThrottle, 30);
    w.run(3);
    EXPECT_NEAR(p.dial->fillAmount(), 0.3f, 1e-3);
    // 4 * 0.3 = 1.2. The locomotive receives this value as it is, without a clamp to 1.
    EXPECT_NEAR(p.panel->acclerator, 1.2f, 4e-3);
    EXPECT_FLOAT_EQ(t.locomotive->Acceleration(), p.panel->acclerator);
    w.run(15);
    EXPECT_FLOAT_EQ(t.locomotive->CurrentSpeed(), t.locomotive->CurrentMaxSpeed());
    EXPECT_NEAR(p.leftLever->fillAmount(), 0.25f, 1e-3);
}

TEST(DemoUiPanel, EngagingTheBrakeWithHalfThrottleCollapsesTheDialAndTheTrainThenBrakes) {
    World w;
    LevelBoard board = levelBoard(w.engine());
    DrivenTrain t = drivenTrain(w.engine());
    t.activate();
    t.locomotive->EnginesOn(true);
    DrivingPanel p = drivingPanel(w.engine(), &t.locomotive->sceneObject(), &board);
    // Lets the start-up reset pass first; it would overwrite a lever set before it.
    w.step();
    p.dial->setFillAmount(0.125f);
    // Beyond the right lever's mark of 0.4, so this engages the brake while the dial still asks
    // for a throttle of 0.5.
    p.rightLever->setFillAmount(0.5f);

    w.step();
    // Still half throttle against the brake this frame: the speed rises at |2.5 - 20|.
    EXPECT_FLOAT_EQ(t.locomotive->Acceleration(), 0.5f);
    EXPECT_TRUE(t.locomotive->AutomaticBrakes());
    EXPECT_NEAR(t.locomotive->CurrentSpeed(), 17.5f / 60, 1e-5);
    // The dial collapses in the same step, after its old value has been passed on, so the throttle
    // reaches zero one frame later.
    EXPECT_LT(p.dial->fillAmount(), 0.01f);
    EXPECT_NEAR(zAngle(*p.rightHandle), -170, 1e-3);
    EXPECT_NEAR(zAngle(*p.leftHandle), -10, 1e-3);

    // The speed still rose in the frame that engaged the brake, so braking is measured from here.
    const float peak = t.locomotive->CurrentSpeed();
    w.step();
    EXPECT_FLOAT_EQ(t.locomotive->Acceleration(), 0);
    EXPECT_LT(t.locomotive->CurrentSpeed(), peak);
    w.run(1);
    EXPECT_FLOAT_EQ(t.locomotive->CurrentSpeed(), 0);
}

struct LeverCase {
    // Fill amounts. The right lever rests at 0 and engages upwards; the left one rests at 0.25 and
    // engages downwards.
    float right, left;
    bool engaged;
};

TEST(DemoUiPanel, EitherLeverPastItsMarkEngagesTheBrake) {
    // The marks themselves do not count: the right lever must be above 0.4 and the left below 0.1.
    // Each engaging case moves one lever and leaves the other short of its mark.
    const LeverCase cases[] = {{0.41f, 0.25f, true}, {0.4f, 0.25f, false}, {0, 0.09f, true}, {0, 0.1f, false}};
    for (const LeverCase& c : cases) {
        SCOPED_TRACE("right " + std::to_string(c.right) + ", left " + std::to_string(c.left));
        World w;
        StandInTrain t = standInTrain(w.engine());
        DrivingPanel p = drivingPanel(w.engine(), t.object);
        w.step();
        p.rightLever->setFillAmount(c.right);
        p.leftLever->setFillAmount(c.left);
        // Starts from the opposite state, so the panel has to write the flag both to engage and to
        // release.
        t.locomotive->automaticBrakes = !c.engaged;
        w.step();
        EXPECT_EQ(t.locomotive->automaticBrakes, c.engaged);
        EXPECT_NEAR(zAngle(*p.rightHandle), c.engaged ? -170 : -95, 1e-3);
        EXPECT_NEAR(zAngle(*p.leftHandle), c.engaged ? -10 : -80, 1e-3);

        // While a track switch waits, the levers are left as they are.
        p.panel->readyToSwitch = true;
        // These positions would flip the result if the levers were read: an engaged brake gets
        // both levers at rest, a released one gets the right lever past its mark.
        p.rightLever->setFillAmount(c.engaged ? 0 : 0.9f);
        p.leftLever->setFillAmount(0.25f);
        w.step();
        EXPECT_EQ(t.locomotive->automaticBrakes, c.engaged);
    }
}

// A drag holds the manual brake at 1 until a lever passes its mark. Then the drag ends by itself,
// the brake returns to 0, the event is raised and the tutorial box is hidden.
TEST(DemoUiPanel, ABrakeDragEndsWhenALeverReachesItsEngagedPosition) {
    World w;
    LevelBoard board = levelBoard(w.engine());
    StandInTrain t = standInTrain(w.engine());
    DrivingPanel p = drivingPanel(w.engine(), t.object, &board);
    CallRecorder braked(w.engine());
    p.panel->OnBrakeEvent.addListener(braked.listener());
    w.step();

    p.panel->SetBrakeDrag(true);
    EXPECT_TRUE(p.panel->isBrakeDraged);
    EXPECT_FLOAT_EQ(t.locomotive->brake, 1);
    // Dragging but not yet far enough.
    p.rightLever->setFillAmount(0.3f);
    w.step();
    EXPECT_TRUE(p.panel->isBrakeDraged);
    EXPECT_EQ(braked.count(), 0u);

    p.rightLever->setFillAmount(0.8f);
    w.step();
    EXPECT_FALSE(p.panel->isBrakeDraged);
    EXPECT_EQ(braked.count(), 1u);
    EXPECT_FLOAT_EQ(t.locomotive->brake, 0);
    EXPECT_FALSE(board.tutorialBox->activeSelf());
    // The lever stays engaged over these steps, and the event must not be raised again.
    w.step(5);
    EXPECT_EQ(braked.count(), 1u);

    // Without the brakes on, ending a drag raises nothing.
    t.locomotive->automaticBrakes = false;
    p.panel->OnBrakeEndDrag();
    EXPECT_EQ(braked.count(), 1u);
}

TEST(DemoUiPanel, TheBrakeButtonSetsTheTutorialFlagAndAlwaysLeavesTheBrakesOn) {
    World w;
    StandInTrain t = standInTrain(w.engine());
    DrivingPanel p = drivingPanel(w.engine(), t.object);
    w.step();
    p.panel->OnBrakeDown();
    EXPECT_TRUE(p.panel->is_ApplyBrakes);
    EXPECT_TRUE(t.locomotive->automaticBrakes);
    // Cleared by hand, so the check after the release proves that OnBrakeUp sets the brakes
    // itself.
    t.locomotive->automaticBrakes = false;
    p.panel->OnBrakeUp();
    EXPECT_FALSE(p.panel->is_ApplyBrakes);
    EXPECT_TRUE(t.locomotive->automaticBrakes);
}

struct SteeringCase {
    // The slider's end position: 1 answers with a left switch and -1 with a right one.
    float value;
    bool left;
};

TEST(DemoUiPanel, TheSliderAtAnEndAnswersAWaitingSwitchOnceAndResetsASecondLater) {
    for (const SteeringCase c : {SteeringCase{-1, false}, SteeringCase{1, true}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        World w;
        LevelBoard board = levelBoard(w.engine());
        StandInTrain t = standInTrain(w.engine());
        DrivingPanel p = drivingPanel(w.engine(), t.object, &board);
        CallRecorder left(w.engine()), right(w.engine());
        w.step();
        p.panel->OnLeftSwitch.addListener(left.listener());
        p.panel->OnRightSwitch.addListener(right.listener());
        p.panel->readyToSwitch = true;

        // Nine tenths of the way is not an answer. Meanwhile the levers ignore the pointer,
        // because the switch is still waiting.
        p.slider->setValue(c.value * 0.9f);
        w.step();
        EXPECT_EQ(left.count() + right.count(), 0u);
        EXPECT_FALSE(p.rightLever->raycastTarget);
        EXPECT_FALSE(p.leftLever->raycastTarget);

        p.slider->setValue(c.value);
        w.step();
        EXPECT_EQ(left.count(), c.left ? 1u : 0u);
        EXPECT_EQ(right.count(), c.left ? 0u : 1u);
        EXPECT_FALSE(p.panel->readyToSwitch);
        // Answering clears the listeners of both directions, so code waiting for another switch
        // has to add its own again.
        EXPECT_EQ(p.panel->OnLeftSwitch.listenerCount(), 0u);
        EXPECT_EQ(p.panel->OnRightSwitch.listenerCount(), 0u);
        EXPECT_TRUE(p.rightLever->raycastTarget);
        EXPECT_TRUE(p.leftLever->raycastTarget);

        // The checks at 0.9 s and 1.1 s enclose the one-second delay before the slider returns to
        // 0 and the steering group fades to 0.4.
        w.run(0.9);
        EXPECT_FLOAT_EQ(p.slider->value(), c.value);
        w.run(0.2);
        EXPECT_FLOAT_EQ(p.slider->value(), 0);
        EXPECT_FLOAT_EQ(board.steeringGroup->alpha(), 0.4f);
    }
}

TEST(DemoUiPanel, StartingTheEngineStartsTheCabSmokeOnlyInTheSteamMode) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        World w;
        GameData& data = w->createObject("GameData").addComponent<GameData>();
        data.currentMode = mode;
        data.setEnabled(false);
        // The instance is static and outlives a pass of the loop, so each pass points it at the
        // GameData of its own World.
        GameData::Instance.reset(&data);
        LevelBoard board = levelBoard(w.engine());
        DrivenTrain t = drivenTrain(w.engine());
        // The rig the level bootstrap chose; the panel finds the train through it.
        engine::SceneObject& rigObject = w->createObject("Rig");
        auto& rig = rigObject.addComponent<TrainManager>();
        rig.splineBasedLocomotive.reset(t.locomotive);
        auto& cab = rigObject.addComponent<HeatandWaterSystem>();
        engine::SceneObject& smokeObject = w->createObject("Cab smoke");
        // Built inactive so that play-on-awake is off before the object first becomes active;
        // smoke seen later then comes from starting the engine.
        smokeObject.setActive(false);
        auto& cabSmoke = smokeObject.addComponent<engine::ParticleSystem>();
        cabSmoke.setPlayOnAwake(false);
        smokeObject.setActive(true);
        cab.Smoke.reset(&cabSmoke);
        board.game->train.reset(&rig);
        t.activate();
        // No train is passed in, so the panel has to reach the locomotive through the board's game
        // and its rig.
        DrivingPanel p = drivingPanel(w.engine(), nullptr, &board);
        w.step();
        ASSERT_EQ(p.panel->_locomotive.get(), t.locomotive);

        p.panel->ToggleEngine();
        EXPECT_TRUE(t.locomotive->EnginesOn());
        // Mode 0 is the steam mode. The engine starts in both modes, but the smoke plays in this
        // one alone.
        EXPECT_EQ(cabSmoke.isPlaying(), mode == 0);
    }
}

TEST(DemoUiPanel, ButtonsRelayToTheLocomotiveAndTheCabDoor) {
    World w;
    StandInTrain t = standInTrain(w.engine());
    DrivingPanel p = drivingPanel(w.engine(), t.object);
    w.step();
    p.panel->ToggleLights();
    p.panel->ToggleInternalLights();
    p.panel->Honk();
    p.panel->ToggleBell();
    p.panel->ToggleEngine();
    // Comparing the whole list checks the order as well, and that each button makes exactly one
    // call.
    EXPECT_EQ(t.locomotive->calls,
              (std::vector<std::string>{"ToggleLights", "ToggleInternalLights", "Honk", "ToogleBell", "ToggleEngine"}));
    p.panel->CabinDoor();
    EXPECT_TRUE(t.doors->cabinRight);
    // The second press closes the right cab door again; the button leaves the left one shut.
    p.panel->CabinDoor();
    EXPECT_FALSE(t.doors->cabinRight);
    EXPECT_FALSE(t.doors->cabinLeft);
}

TEST(DemoUiPanel, ThePanelStandsStillWhileTheKeyboardDrives) {
    for (bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "keyboard on" : "keyboard off");
        World w;
        StandInTrain t = standInTrain(w.engine());
        auto& input = t.object->addComponent<RailroadSystem::TrainPlayerInput>();
        input.enablePlayerInput = keyboard;
        input.inputSettings = std::make_shared<TrainInputSettings>();
        DrivingPanel p = drivingPanel(w.engine(), t.object);
        p.dial->setFillAmount(0.2f);
        // A value that neither branch expects, so each check proves that the throttle was written
        // in this step.
        t.locomotive->acceleration = 0.5f;
        w.step();
        if (keyboard) {
            // The keyboard wrote the throttle (no key held); the dial did not move.
            EXPECT_FLOAT_EQ(t.locomotive->acceleration, 0);
            EXPECT_FLOAT_EQ(p.dial->fillAmount(), 0.2f);
        } else {
            // 4 * 0.2 = 0.8 from the dial, which then starts its drift towards 0.3.
            EXPECT_FLOAT_EQ(t.locomotive->acceleration, 0.8f);
            EXPECT_GT(p.dial->fillAmount(), 0.2f);
        }
    }
}

TEST(DemoUiPanel, WithoutATrainThePanelWarnsAndTouchesNothing) {
    World w;
    DrivingPanel p = drivingPanel(w.engine(), nullptr);
    p.dial->setFillAmount(0.2f);
    w.step(3);
    EXPECT_TRUE(w->log().contains("DemoUI_v3 on 'DrivingPanel': no train to drive"));
    EXPECT_FLOAT_EQ(p.dial->fillAmount(), 0.2f);
    // None of these three calls may rely on a locomotive or a door controller being there.
    p.panel->ToggleEngine();
    p.panel->OnBrakeEndDrag();
    p.panel->CabinDoor();
    // The slider reset needs no train and no HUD.
    p.slider->setValue(0.5f);
    // Starts the delayed return to 0, which takes one second; 1.5 s leaves a margin.
    p.panel->SteeringSlider();
    w.run(1.5);
    EXPECT_FLOAT_EQ(p.slider->value(), 0);
}

}  // namespace
