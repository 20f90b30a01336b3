/*
 * Checks how the HUD's two lever handlers reach the train's cab. Each row sets the game mode and
 * the tutorial flag, freezes time as a lever step would, and pulls one lever. The test then reads
 * the cab's two handles, the time scale and both tutorial markers, so a handler that touches the
 * other lever's state fails too.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/StoredKeys.h"
#include "support/HudRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

enum class Lever { Water, Heat };

// A lever acts without ending a tutorial step once the tutorial is done, which is why the two
// expectations are separate. In the table no row ends a step without acting.
struct LeverCase {
    const char* name;
    int mode;
    bool tutorialRunning;  // "GP_Tutorial" 0
    Lever lever;
    bool acts;             // the lever toggles
    bool endsTutorialStep; // time scale back to 1 and the lever's marker hidden
};
void PrintTo(const LeverCase& c, std::ostream* os) { *os << c.name; }

struct HudLevers : ::testing::TestWithParam<LeverCase> {
    World w;
    HudRig rig = buildHudRig(w.engine());
    UIManager& hud = *rig.hud;
    // The HUD's first frame runs before the test changes mode, flag and time scale, so nothing in
    // that frame can overwrite them.
    void SetUp() override { w.step(); }
};

}  // namespace

TEST_P(HudLevers, RelayToTheTrainsCabOnlyInTheSteamCareerMode) {
    const LeverCase& c = GetParam();
    rig.data->currentMode = c.mode;
    // The stored flag means "done", so it is the inverse of tutorialRunning: 0 while the tutorial
    // runs, 1 afterwards.
    w->settings().setInt(StoredKeys::GameplayTutorial, c.tutorialRunning ? 0 : 1);
    w->time().setTimeScale(0);  // as the tutorial's lever step leaves it

    if (c.lever == Lever::Water) hud.WaterHandle();
    else hud.SpeedHandle();

    // Both handles are checked for either lever. For WaterSteamTutorial the water handle must be
    // true and the heat handle false.
    EXPECT_EQ(c.acts && c.lever == Lever::Water, rig.cab->waterHandle);
    EXPECT_EQ(c.acts && c.lever == Lever::Heat, rig.cab->heatHandle) << "SpeedHandle is the heat lever";
    EXPECT_EQ(c.endsTutorialStep ? 1.0f : 0.0f, w->time().timeScale());
    // A marker stays visible unless its own lever ended the step. In HeatSteamTutorial the water
    // marker is still active and the heat marker is hidden.
    EXPECT_EQ(!(c.endsTutorialStep && c.lever == Lever::Water), rig.tutorial->WaterTutorail->activeSelf());
    EXPECT_EQ(!(c.endsTutorialStep && c.lever == Lever::Heat), rig.tutorial->HeatTutorail->activeSelf());
}

// The rows for modes 1 to 3 keep the tutorial running, so the time scale staying at 0 shows that
// the mode alone stopped the handler.
INSTANTIATE_TEST_SUITE_P(
    Table, HudLevers,
    ::testing::Values(LeverCase{"WaterSteamTutorial", 0, true, Lever::Water, true, true},
                      LeverCase{"HeatSteamTutorial", 0, true, Lever::Heat, true, true},
                      LeverCase{"WaterSteamTutorialDone", 0, false, Lever::Water, true, false},
                      LeverCase{"HeatSteamTutorialDone", 0, false, Lever::Heat, true, false},
                      LeverCase{"WaterIndian", 1, true, Lever::Water, false, false},
                      LeverCase{"HeatIndian", 1, true, Lever::Heat, false, false},
                      LeverCase{"WaterCity", 2, true, Lever::Water, false, false},
                      LeverCase{"HeatCity", 2, true, Lever::Heat, false, false},
                      LeverCase{"WaterRace", 3, true, Lever::Water, false, false},
                      LeverCase{"HeatRace", 3, true, Lever::Heat, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
