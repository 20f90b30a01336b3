/*
 * Drives trains into a station's stop trigger inside a simulated world and checks what the contact
 * sets off. Whether the player train's station controller begins a stop depends on the stop mode,
 * while the trigger's other steps (level flag, canvas, throttle, switching itself off) run either
 * way. The usual pattern is to build the world from its options, move the state under test away
 * from its expected value, run the train in and compare. A further test follows a begun stop to
 * standstill, where it ends and may switch the engines off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Body.h"
#include "engine/Collider.h"
#include "railway/DemoUI_v3.h"
#include "support/StationBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::StopMode;

namespace {

struct StopModeCase {
    const char* name;
    StopMode mode;
    // Decides the outcome only for Random, where 100 stops on each entry and 0 on none; the
    // OnlyIfMoving rows carry 100 and still expect no stop.
    int probability;
    // Whether each entry, in turn, stops the train.
    std::vector<bool> stops;
};

class StationStopModes : public ::testing::TestWithParam<StopModeCase> {};

TEST_P(StationStopModes, EachEntryStopsTheTrainOnlyAsTheModeSaysAndRunsTheOtherStepsAlways) {
    const StopModeCase& c = GetParam();
    World w;
    StopOptions options;
    options.stopMode = c.mode;
    options.randomStopProbability = c.probability;
    StopWorld s = stopWorld(w.engine(), options);
    int stopsSoFar = 0;
    // A stop is counted through the brakes event, so an entry that runs the other steps without
    // braking leaves the count alone.
    s.controller->onBrakesActivation.addListener([&] { ++stopsSoFar; });

    int expected = 0;
    for (size_t i = 0; i < c.stops.size(); ++i) {
        s.trigger->sceneObject().setActive(true);  // the trigger fires once; re-arm it for the next entry
        // Cleared before each entry so that the checks below see what this entry wrote, not what
        // the previous one left.
        s.board.game->haveToComplete = false;
        s.board.throttle->setFillAmount(0);
        s.runIntoStation();
        // A running total, because the listener's count is never reset: for {true, false} it goes
        // to 1 and then stays 1.
        expected += c.stops[i] ? 1 : 0;
        EXPECT_EQ(stopsSoFar, expected) << "entry " << i;
        // Whether or not it stopped, the stop's camera, HUD and throttle steps ran.
        EXPECT_TRUE(s.board.game->haveToComplete) << "entry " << i;
        EXPECT_FALSE(s.trigger->sceneObject().activeSelf()) << "entry " << i;
        EXPECT_FLOAT_EQ(s.board.throttle->fillAmount(), 0.25f) << "entry " << i;
        EXPECT_FALSE(s.canvas->activeSelf()) << "entry " << i;
        s.backOut();
    }
    // One stopping entry is enough: in the OnceTwice case the second entry brakes nothing, yet the
    // stop begun by the first is still in progress.
    EXPECT_EQ(s.controller->Stopping(), expected > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StationStopModes,
    ::testing::Values(StopModeCase{"Always", StopMode::Always, 0, {true, true}},
                      StopModeCase{"OnceTwice", StopMode::Once, 0, {true, false}},
                      StopModeCase{"RandomAt100", StopMode::Random, 100, {true, true, true, true, true, true}},
                      StopModeCase{"RandomAt0", StopMode::Random, 0, {false, false, false, false, false, false}},
                      StopModeCase{"OnlyIfMovingForward", StopMode::OnlyIfMovingForward, 100, {false}},
                      StopModeCase{"OnlyIfMovingBackwards", StopMode::OnlyIfMovingBackwards, 100, {false}}),
    [](const ::testing::TestParamInfo<StopModeCase>& i) { return std::string(i.param.name); });

TEST(StationStopTrigger, OnlyThePlayersTrainStartsTheStopAndTheTriggerThenSwitchesItselfOff) {
    World w;
    StopOptions options;
    options.side = StationDoorDirection::Right;
    StopWorld s = stopWorld(w.engine(), options);
    s.trigger->IsActivityComplete = true;
    s.panel->is_ApplyBrakes = true;
    s.board.throttle->setFillAmount(0.7f);

    // A collider and a body let it make contact; it carries the tag AI, where the bare train of
    // the next test carries Player and is accepted.
    engine::SceneObject& other = w->createObject("AITrain");
    other.setTag("AI");
    other.addComponent<engine::Collider>();
    other.addComponent<engine::Body>();
    w.step();
    EXPECT_TRUE(s.trigger->sceneObject().activeSelf()) << "another train is ignored";
    EXPECT_FALSE(s.board.game->haveToComplete);
    w->destroy(other);

    s.runIntoStation();
    EXPECT_TRUE(s.board.ui->isActivtyArea);
    EXPECT_TRUE(s.controller->Stopping());
    EXPECT_FLOAT_EQ(s.controller->StopTimeout(), 5);
    EXPECT_EQ(s.engineCar.doors->StationDoorDirection(), StationDoorDirection::Right);
    EXPECT_EQ(s.wagons[0].doors->StationDoorDirection(), StationDoorDirection::Right) << "passed to the wagons";
    EXPECT_EQ(s.rig->currentStation.get(), s.station);
    EXPECT_TRUE(s.board.game->isStationStoping);
    EXPECT_FALSE(s.canvas->activeSelf());
    EXPECT_FALSE(s.speedometer->activeSelf());
    EXPECT_TRUE(s.board.game->haveToComplete);
    EXPECT_FALSE(s.trigger->sceneObject().activeSelf());
    engine::AudioSource* voice = s.sound.manager->voice_Source.get();
    ASSERT_TRUE(voice->clip());
    EXPECT_EQ(voice->clip()->name(), s.sound.manager->sfxclips[7].audioclip->name());
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_FALSE(s.panel->is_ApplyBrakes);
    EXPECT_FALSE(s.locomotive->automaticBrakes) << "released after the panel's brake-up set it";
    EXPECT_FALSE(s.locomotive->emergencyBrakes);
    EXPECT_FLOAT_EQ(s.board.throttle->fillAmount(), 0.25f);

    int brakes = 0;
    // Attached after the first stop, so the count starts at zero for the second run; the trigger
    // is left switched off here, unlike in the mode test, which re-arms it.
    s.controller->onBrakesActivation.addListener([&] { ++brakes; });
    s.backOut();
    s.runIntoStation();
    EXPECT_EQ(brakes, 0) << "running in again does nothing";
}

TEST(StationStopTrigger, ATrainWithoutAStationControllerIsNotStoppedButTheOtherStepsRun) {
    World w;
    StopWorld s = stopWorld(w.engine());
    engine::SceneObject& bare = w->createObject("BareTrain");
    // Kept inactive while its parts are added and it is placed at z = 300, so it wakes up complete
    // and clear of the trigger; the later move to the origin is then a fresh entry.
    bare.setActive(false);
    bare.setTag("Player");
    bare.transform().setPosition({0, 0, 300});
    bare.addComponent<engine::Collider>();
    bare.addComponent<engine::Body>();
    auto& locomotive = bare.addComponent<LocomotiveDouble>();
    // Set beforehand so that its release shows the brake step reaching the locomotive even with no
    // station controller on the train.
    locomotive.emergencyBrakes = true;
    bare.setActive(true);

    bare.transform().setPosition({0, 0, 0});
    w.step();
    EXPECT_FALSE(s.controller->Stopping());
    EXPECT_EQ(s.rig->currentStation.get(), nullptr);
    EXPECT_FALSE(s.board.game->isStationStoping);
    EXPECT_TRUE(s.board.game->haveToComplete);
    EXPECT_FALSE(s.trigger->sceneObject().activeSelf());
    EXPECT_FALSE(locomotive.emergencyBrakes);
    EXPECT_FLOAT_EQ(s.board.throttle->fillAmount(), 0.25f);
}

struct EngineCase {
    bool turnOffEngines;
};

class StationStandstillEngine : public ::testing::TestWithParam<EngineCase> {};

TEST_P(StationStandstillEngine, TheEngineIsSwitchedOffAtStandstillOnlyWhenTheStopSaysSo) {
    World w;
    StopOptions options;
    options.turnOffEngines = GetParam().turnOffEngines;
    StopWorld s = stopWorld(w.engine(), options);
    int stops = 0;
    s.controller->onStop.addListener([&] { ++stops; });
    s.runIntoStation();
    // Slow is not yet stopped: ten frames at 0.5 must not end the stop, whereas the -0.1 below
    // does, so the speed need not be exactly zero.
    s.locomotive->kph = 0.5f;
    w.step(10);
    EXPECT_EQ(stops, 0) << "still rolling at 0.5";
    EXPECT_TRUE(s.locomotive->enginesOn);

    s.locomotive->kph = -0.1f;
    w.step();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(s.controller->Stopping());
    EXPECT_EQ(s.locomotive->enginesOn, !GetParam().turnOffEngines);
    w.step(10);
    EXPECT_EQ(stops, 1) << "standstill is reported once";
}

INSTANTIATE_TEST_SUITE_P(TurnOffEngines, StationStandstillEngine, ::testing::Values(EngineCase{true}, EngineCase{false}),
                         [](const ::testing::TestParamInfo<EngineCase>& i) {
                             return std::string(i.param.turnOffEngines ? "TurnedOff" : "LeftOn");
                         });

}  // namespace
