/*
 * Takes one reference at a time away from a complete HUD rig and checks that the handler which
 * needs it stops there with a warning. Each table row holds the damage, the call, the expected log
 * line and the state afterwards. The test body runs them in that order on a fresh world. The state
 * checks show where a handler stopped: steps ahead of the gap have taken effect, later ones have
 * not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/HudRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// The three functions are kept apart because the rig must be whole for the HUD's first frame, then
// broken, and then used.
struct MissingCase {
    const char* name;
    // Takes a reference away.
    std::function<void(HudRig&, engine::Engine&)> breakRig;
    // The handler (and any frames it needs).
    std::function<void(HudRig&, World&)> act;
    // The log line that names the handler and what it missed.
    const char* line;
    // What the handler must not have done after meeting the gap.
    std::function<void(HudRig&, World&)> check;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

struct HudMissing : ::testing::TestWithParam<MissingCase> {};

// Steps one frame after the destroy call, so the object is gone before the handler under test
// runs.
void destroyNow(engine::Engine& e, engine::SceneObject& o) {
    e.destroy(o);
    e.step(1.0f / 60);
}

const MissingCase kCases[] = {
    {"OpenDoorsWithoutDoors", [](HudRig& r, engine::Engine&) { r.train->trainDoorsController.reset(); },
     [](HudRig& r, World&) { r.hud->OpenDoors(); },
     "OpenDoors ends: no gameManager.train.trainDoorsController",
     [](HudRig& r, World&) {
         // The button is hidden before the doors are looked up, and boarding comes after, so these
         // two checks place the gap between them.
         EXPECT_FALSE(r.openDoorBtn->sceneObject().activeSelf()) << "the step before the gap ran";
         EXPECT_TRUE(r.station->assigned.empty());
     }},
    {"OpenDoorsWithoutStation", [](HudRig& r, engine::Engine&) { r.train->currentStation.reset(); },
     [](HudRig& r, World& w) {
         r.hud->OpenDoors();
         // Six seconds is longer than the 5 s stop time, so a warning timer started by mistake
         // would have fired by the check.
         w.run(6);
     },
     "OpenDoors ends: no gameManager.train.currentStation",
     [](HudRig& r, World&) {
         // The doors open before the station is needed; boarding and the warning timer lie behind
         // the gap.
         EXPECT_TRUE(r.leftDoor->IsOpen());
         EXPECT_FALSE(r.warningBtn->activeSelf());
     }},
    {"OpenDoorsAtADropStopWithoutDropManager",
     [](HudRig& r, engine::Engine&) {
         // The stop has to be a drop stop, since a pick-up stop never asks for the drop manager
         // and would meet no gap.
         r.trigger->TrainActivity(RailroadSystem::TrainActivity::Drop);
         r.train->passengersDropManager.reset();
     },
     [](HudRig& r, World&) { r.hud->OpenDoors(); }, "OpenDoors ends: no gameManager.train.passengersDropManager",
     [](HudRig& r, World&) { EXPECT_EQ(0, r.dropManager->drops); }},
    {"OpenDoorsAfterTheBoardWasDestroyed",
     [](HudRig& r, engine::Engine& e) { destroyNow(e, r.game->sceneObject()); },
     [](HudRig& r, World&) { r.hud->OpenDoors(); }, "OpenDoors ends: no gameManager",
     [](HudRig& r, World&) { EXPECT_FALSE(r.leftDoor->IsOpen()); }},
    {"DoorsClosedWithoutFader", [](HudRig& r, engine::Engine& e) { destroyNow(e, r.fader->sceneObject()); },
     [](HudRig& r, World& w) {
         r.hud->CloseDoors();
         // Four seconds covers the one-second wait and the fade, so a camera switch would have
         // happened by now. The missing fader is noticed only after the wait.
         w.run(4);
     },
     "OnDoorsClosed ends: no Fader",
     [](HudRig& r, World&) {
         // The stop is still on, so the fader is looked up before the station stop is released.
         EXPECT_TRUE(r.game->isStationStoping);
         EXPECT_TRUE(r.stationController->cameraSwitchBacks.empty());
     }},
    {"TrainGoneDuringTheDoorsClosedSecond", [](HudRig&, engine::Engine&) {},
     [](HudRig& r, World& w) {
         r.hud->CloseDoors();
         // Half a second falls inside the one-second wait: CloseDoors itself still finds the
         // train, and the delayed part has to look it up again.
         w.run(0.5);
         w->destroy(r.train->sceneObject());
         w.run(4);
     },
     "OnDoorsClosed ends: no gameManager.train",
     [](HudRig& r, World&) {
         EXPECT_TRUE(r.game->isStationStoping);
         EXPECT_FALSE(r.faderImage->enabled()) << "no fade started";
     }},
    {"LeaveWarningWithoutStationController",
     [](HudRig& r, engine::Engine& e) { destroyNow(e, r.locomotive->sceneObject()); },
     [](HudRig& r, World&) { r.hud->GiveLeaveWarning(); }, "GiveLeaveWarning ends: no gameManager.train.trainStationController",
     [](HudRig&, World&) {}},
    {"PauseWithoutAdFacade", [](HudRig& r, engine::Engine& e) { destroyNow(e, r.ads->sceneObject()); },
     [](HudRig& r, World&) { r.hud->PauseClick(); }, "PauseClick ends: no admanager",
     [](HudRig& r, World& w) {
         // The main canvas is hidden first. The pause panel and the slowed time come after the ad
         // call, so neither may have happened.
         EXPECT_FALSE(r.canvasMain->activeSelf()) << "the step before the gap ran";
         EXPECT_FALSE(r.pausePanel->activeSelf());
         EXPECT_EQ(1.0f, w->time().timeScale());
     }},
    {"ActivityPanelWithoutSoundManager",
     [](HudRig& r, engine::Engine& e) { destroyNow(e, r.sound.manager->sceneObject()); },
     [](HudRig& r, World&) { r.hud->ActivityCompleted(); }, "ActivityCompleted ends: no SoundManager",
     [](HudRig& r, World& w) {
         // Here the panel is already up when the gap is met, and what is missing is the freeze, so
         // the time scale is still 1.
         EXPECT_TRUE(r.activityPanel->activeSelf());
         EXPECT_EQ(1.0f, w->time().timeScale());
     }},
    {"ResumeWithoutSoundManager",
     [](HudRig& r, engine::Engine& e) { destroyNow(e, r.sound.manager->sceneObject()); },
     [](HudRig& r, World& w) {
         // Sets up the paused state by hand, because PauseClick would bring in its own steps and
         // references.
         r.pausePanel->setActive(true);
         w->time().setTimeScale(0.00001f);
         r.hud->ResumeGame();
         w.run(2);
     },
     "ResumeGame ends: no SoundManager",
     [](HudRig& r, World& w) {
         // The sound manager is needed before anything is undone, so the game stays paused as it
         // was.
         EXPECT_TRUE(r.pausePanel->activeSelf());
         EXPECT_EQ(0.00001f, w->time().timeScale());
     }},
    {"MusicWithoutButton", [](HudRig& r, engine::Engine&) { r.hud->musicBtn.reset(); },
     [](HudRig& r, World&) { r.hud->MusicClick(); }, "OnMusic ends: no musicBtn",
     [](HudRig&, World& w) { EXPECT_EQ(0.001f, w->settings().getFloat("Music")) << "still the first frame's value"; }},
    {"LeverWithoutCab", [](HudRig& r, engine::Engine& e) { e.destroy(*r.cab); },
     [](HudRig& r, World& w) {
         // The frame lets the destruction of the cab take effect. It comes before the time scale
         // is set to 0, the value the check expects to find untouched.
         w.step();
         w->time().setTimeScale(0);
         r.hud->WaterHandle();
     },
     "WaterHandle ends: no HeatandWaterSystem on the train",
     [](HudRig& r, World& w) {
         // A lever that found its cab would have set the scale to 1 and hidden the marker, so both
         // show that the tutorial step is still open.
         EXPECT_EQ(0.0f, w->time().timeScale());
         EXPECT_TRUE(r.tutorial->WaterTutorail->activeSelf());
     }},
};

}  // namespace

TEST_P(HudMissing, AMissingReferenceEndsTheHandlerThatMeetsItWithAWarning) {
    const MissingCase& c = GetParam();
    World w;
    HudRig rig = buildHudRig(w.engine());
    w.step();
    // Damage is done after the first frame, so the handler under test meets the gap and not the
    // HUD's start-up.
    c.breakRig(rig, w.engine());
    c.act(rig, w);
    // The count must be exactly 1: none would mean a silent stop, and two that the handler ran on
    // or was repeated. For the pause row the text is "UIManager on 'HUD': PauseClick ends: no
    // admanager".
    EXPECT_EQ(1u, w->log().count(std::string("UIManager on 'HUD': ") + c.line));
    c.check(rig, w);
}

INSTANTIATE_TEST_SUITE_P(Table, HudMissing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
