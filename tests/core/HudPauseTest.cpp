/*
 * Drives the HUD's pause and resume operations on a built rig and checks panels, time scale, ad
 * count and sound levels afterwards. The fixture steps the world once before each test, so the
 * first frame's work is already done. Pausing is checked straight after the call, with no frame in
 * between, while resuming is checked on both sides of its delay.
 */
#include <gtest/gtest.h>

#include "support/HudRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct HudPause : ::testing::Test {
    World w;
    HudRig rig = buildHudRig(w.engine());
    UIManager& hud = *rig.hud;

    void SetUp() override { w.step(); }
    float timeScale() { return w->time().timeScale(); }
    bool hudShown() { return rig.canvasMain->activeSelf() && rig.speedoMeter->activeSelf(); }
};

}  // namespace

TEST_F(HudPause, PausingHidesTheHudShowsThePanelAndSlowsTheGameToOneHundredThousandth) {
    hud.PauseClick();
    EXPECT_FALSE(rig.canvasMain->activeSelf());
    EXPECT_FALSE(rig.speedoMeter->activeSelf());
    EXPECT_TRUE(rig.pausePanel->activeSelf());
    EXPECT_EQ(0.00001f, timeScale()) << "not 0: the pause only crawls";
    EXPECT_EQ(1, rig.ads->interstitials);
    for (const char* p : {"environment", "sfx", "train"}) EXPECT_FLOAT_EQ(-138.1551f, rig.sound.level(p)) << p;
    EXPECT_FLOAT_EQ(-138.1551f, rig.sound.level("music")) << "still the level's first-frame music-off";
    EXPECT_FLOAT_EQ(0.0f, rig.sound.level("ui"));
}

TEST_F(HudPause, ResumingKeepsTheGameFrozenForOneAndAHalfSecondsOfRealTime) {
    hud.PauseClick();
    w.run(3);
    hud.ResumeGame();
    EXPECT_FALSE(rig.pausePanel->activeSelf()) << "the panel goes at the tap";
    ASSERT_TRUE(rig.sound.manager->UI_Source->isPlaying());
    EXPECT_EQ("ButtonClick2", rig.sound.manager->UI_Source->clip()->name());
    for (const char* p : {"environment", "sfx", "train"}) EXPECT_FLOAT_EQ(0.0f, rig.sound.level(p)) << p;

    // 1.45 s and then 1.55 s bracket the 1.5 s delay; at a scale of 0.00001 a wait in game time
    // would need 150,000 real seconds.
    w.run(1.45);
    EXPECT_EQ(0.00001f, timeScale());
    EXPECT_FALSE(hudShown());
    w.run(0.1);
    EXPECT_EQ(1.0f, timeScale());
    EXPECT_TRUE(hudShown());
}
