/*
 * Covers a failed level and the buttons that leave a finished or paused one. A failure runs in
 * stages: a second of plain view, then the fade with the HUD hidden, half a second later the fail
 * panel with the sounds muted, and last the ad. The leave buttons write the next scene's name into
 * the loading panel at once and show that panel after a delay in real time. Next can also move the
 * current level on, which is why it must do nothing when there is no panel to leave by.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/VolumeDecibels.h"
#include "core/StoredKeys.h"
#include "support/OutcomeRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct OutcomeFailAndLeave : ::testing::Test {
    World w;
    OutcomeRig rig = buildOutcomeRig(w.engine());
    UIManager& hud = *rig.hud.hud;
    GameData& data = *rig.hud.data;

    void SetUp() override { w.step(); }
    // Reads the panel through the rig, not through the HUD's reference, so it still works after a
    // test has reset hud.loading.
    bool loadingShown() { return rig.loading->sceneObject().activeSelf(); }
};

}  // namespace

TEST_F(OutcomeFailAndLeave, AFailureWaitsASecondFadesThenShowsTheFailPanelAndTheAdButPaysNothing) {
    // Progress equals the level here, the one state in which a completion would raise it; after
    // the failure it still has to read 2.
    w->settings().setInt("Jungle", 2);
    data.currentLevel = 2;
    hud.LevelFail();
    w.run(0.95);
    EXPECT_TRUE(rig.hud.canvasMain->activeSelf()) << "the crash stays in view for a second";
    EXPECT_FALSE(rig.hud.faderImage->enabled());
    w.run(0.1);
    EXPECT_FALSE(rig.hud.canvasMain->activeSelf());
    EXPECT_TRUE(rig.hud.faderImage->enabled());
    EXPECT_FLOAT_EQ(0.0f, rig.hud.sound.level("sfx")) << "the sounds go with the panel, not with the fade";
    // Now about 1.55 s after the call: the 1 s wait and the 0.5 s fade have passed, but the ad is
    // still to come and is checked at about 1.8 s.
    w.run(0.5);
    EXPECT_TRUE(rig.failPanel->activeSelf());
    for (const char* p : {"environment", "sfx", "train"})
        EXPECT_FLOAT_EQ(VolumeDecibels::kMuted, rig.hud.sound.level(p)) << p;
    EXPECT_FALSE(rig.hud.train->sceneObject().activeSelf());
    EXPECT_FALSE(rig.routes->activeSelf());
    EXPECT_FALSE(rig.environment->activeSelf());
    EXPECT_EQ(0, rig.hud.ads->interstitials);
    w.run(0.25);
    EXPECT_EQ(1, rig.hud.ads->interstitials);
    EXPECT_FALSE(rig.completePanel->activeSelf());
    EXPECT_FALSE(w->settings().hasKey(StoredKeys::Cash));
    EXPECT_FALSE(w->settings().hasKey(StoredKeys::PlayerLevel));
    EXPECT_FALSE(w->settings().hasKey(StoredKeys::GameplayTutorial));
    EXPECT_EQ(2, w->settings().getInt("Jungle"));
}

TEST_F(OutcomeFailAndLeave, NextAfterACareerLevelGoesToTheFollowingLevelAndAfterLevelSixToTheLevelSelection) {
    struct Case {
        int level, nextLevel;
        const char* scene;
    };
    // Level 6 is the last one: the number stays 6 and the level selection is named, instead of
    // moving on to a level 7.
    const Case cases[] = {{0, 1, "GamePlayController"}, {5, 6, "GamePlayController"}, {6, 6, "LevelSelection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("career level " + std::to_string(c.level));
        World world;
        OutcomeRig r = buildOutcomeRig(world.engine());
        world.step();
        r.hud.data->currentMode = 1;
        r.hud.data->currentLevel = c.level;
        r.hud.hud->CompleteLevel();
        world.run(1);
        r.hud.hud->NextClick();
        EXPECT_EQ(c.nextLevel, r.hud.data->currentLevel);
        EXPECT_EQ(c.scene, r.loading->nextSceneName);
        EXPECT_EQ("ButtonClick2", r.hud.sound.manager->UI_Source->clip()->name());
    }
}

// Each button names its scene at once and shows the loading panel 0.5 s of real time
// later, also when the game is frozen meanwhile (the activity panel freezes with 0).
TEST_F(OutcomeFailAndLeave, EveryButtonShowsTheLoadingPanelHalfASecondOfRealTimeLaterEvenWhenFrozen) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop press the different buttons; the call below applies it
        // to the HUD.
        void (UIManager::*button)();
        const char* scene;
        float frozenScale;
    };
    const Case cases[] = {
        {"Restart", &UIManager::Restart, "GamePlayController", 1},
        {"Restart, frozen", &UIManager::Restart, "GamePlayController", 0},
        {"Home", &UIManager::HomeClick, "MainMenu", 1},
        {"Home, crawling", &UIManager::HomeClick, "MainMenu", UIManager::kPausedTimeScale},
        {"Next", &UIManager::NextClick, "GamePlayController", 0},
        {"Next race", &UIManager::NextRaceClick, "GamePlayController", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        OutcomeRig r = buildOutcomeRig(world.engine());
        world.step();
        world->time().setTimeScale(UIManager::kPausedTimeScale);
        (r.hud.hud->*c.button)();
        EXPECT_EQ(c.scene, r.loading->nextSceneName);
        EXPECT_EQ(1.0f, world->time().timeScale()) << "the button restores the time scale";
        // Changes the scale after the press, as another panel could do during the wait. The delay
        // has to count real time, since at scale 0 game time stands still and the panel would not
        // appear.
        world->time().setTimeScale(c.frozenScale);
        world.run(0.45);
        EXPECT_FALSE(r.loading->sceneObject().activeSelf());
        world.run(0.1);
        EXPECT_TRUE(r.loading->sceneObject().activeSelf());
        EXPECT_EQ(1.0f, world->time().timeScale()) << "the leave routine sets it again";
    }
}

TEST_F(OutcomeFailAndLeave, RestartAndHomeFromThePausePanelLeaveTheLevelUnchanged) {
    data.currentLevel = 4;
    hud.PauseClick();
    w.run(2);
    hud.Restart();
    EXPECT_EQ(4, data.currentLevel);
    EXPECT_EQ("GamePlayController", rig.loading->nextSceneName);
    w.run(0.55);
    EXPECT_TRUE(loadingShown());
}

TEST_F(OutcomeFailAndLeave, WithoutALoadingPanelNextWarnsAndChangesNothing) {
    hud.loading.reset();
    data.currentLevel = 3;
    hud.NextClick();
    hud.NextRaceClick();
    EXPECT_EQ(3, data.currentLevel) << "the level would be skipped without leaving";
    int warnings = 0;
    for (const auto& line : w->log().lines())
        if (line.text.find("ends: no loading") != std::string::npos) ++warnings;
    EXPECT_EQ(2, warnings);
    w.run(1);
    EXPECT_FALSE(loadingShown());
}
