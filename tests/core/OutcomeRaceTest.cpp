/*
 * Checks how a race ends and where its Next button leads. RaceCompleteLevel mutes the sounds at
 * once and shows its own result panel half a second later. The is_winner flag, set before the
 * call, decides the title, the clip, the reward text and whether cash and player level change. The
 * stored race progress stays as it is either way.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/VolumeDecibels.h"
#include "core/StoredKeys.h"
#include "support/OutcomeRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct OutcomeRace : ::testing::Test {
    World w;
    OutcomeRig rig = buildOutcomeRig(w.engine());
    UIManager& hud = *rig.hud.hud;
    GameData& data = *rig.hud.data;
    engine::StoredSettings& settings = w->settings();

    // The step comes first so that the first frame has run before the mode is switched. Cash 40
    // and race progress 1 are stored so that the tests can tell an untouched value from one never
    // written.
    void SetUp() override {
        w.step();
        data.currentMode = OutcomeRig::kRaceMode;
        data.modeNames.push_back("Race");
        settings.setInt(StoredKeys::Cash, 40);
        settings.setInt("Race", 1);
    }
    // Gives an empty name when the source or its clip is missing, so a comparison fails instead of
    // dereferencing null.
    std::string uiClip() {
        engine::AudioSource* ui = rig.hud.sound.manager->UI_Source.get();
        return ui && ui->clip() ? ui->clip()->name() : "";
    }
};

}  // namespace

TEST_F(OutcomeRace, AWonRacePaysTheLevelsRewardShowsYouWinAndPlaysTheWinClip) {
    // Level 1 equals the stored progress, which for a career level would raise it to 2; here it
    // has to stay 1.
    data.currentLevel = 1;
    rig.hud.game->is_winner = true;
    hud.RaceCompleteLevel();
    EXPECT_FLOAT_EQ(VolumeDecibels::kMuted, rig.hud.sound.level("train"));
    w.run(0.45);
    EXPECT_FALSE(rig.raceCompletePanel->activeSelf());
    w.run(0.1);
    EXPECT_TRUE(rig.raceCompletePanel->activeSelf());
    EXPECT_FALSE(rig.hud.train->sceneObject().activeSelf());
    EXPECT_FALSE(rig.routes->activeSelf());
    EXPECT_FALSE(rig.environment->activeSelf());
    EXPECT_FALSE(rig.hud.canvasMain->activeSelf());
    EXPECT_EQ(std::to_string(OutcomeRig::raceReward(1)), rig.racerewardText->text);
    EXPECT_EQ(40 + OutcomeRig::raceReward(1), settings.getInt(StoredKeys::Cash));
    EXPECT_EQ(1, settings.getInt(StoredKeys::PlayerLevel));
    EXPECT_EQ(rig.youWin, rig.titleImg->sprite);
    EXPECT_EQ("win", uiClip());
    EXPECT_EQ(1, settings.getInt("Race")) << "a race never moves the progress";
    w.run(1);
    EXPECT_EQ(0, rig.hud.ads->interstitials) << "the race result shows no interstitial";
}

TEST_F(OutcomeRace, ALostRaceShowsDoubleZeroPaysNothingAndPlaysTheLoseClip) {
    data.currentLevel = 0;
    rig.hud.game->is_winner = false;
    hud.RaceCompleteLevel();
    w.run(1);
    EXPECT_TRUE(rig.raceCompletePanel->activeSelf());
    EXPECT_EQ("00", rig.racerewardText->text);
    EXPECT_EQ(40, settings.getInt(StoredKeys::Cash));
    // Checks for the key itself, so that even storing an unchanged level after a lost race would
    // fail.
    EXPECT_FALSE(settings.hasKey(StoredKeys::PlayerLevel));
    EXPECT_EQ(rig.youLose, rig.titleImg->sprite);
    EXPECT_EQ("lose", uiClip());
    EXPECT_EQ(1, settings.getInt("Race"));
}

TEST_F(OutcomeRace, AFinishedRaceAlsoMarksTheGameplayTutorialDone) {
    hud.RaceCompleteLevel();
    EXPECT_EQ(1, settings.getInt(StoredKeys::GameplayTutorial));
}

// Next after race level l: the following race in the gameplay scene, or after the last one
// level 0 and whatever scene the panel was preset to.
TEST_F(OutcomeRace, NextRaceGoesToTheFollowingRaceAndAfterTheLastBackToRaceZero) {
    struct Case {
        int level, nextLevel;
        const char* scene;
    };
    const Case cases[] = {{0, 1, "GamePlayController"}, {1, 2, "GamePlayController"}, {2, 0, OutcomeRig::kPresetScene}};
    for (const Case& c : cases) {
        SCOPED_TRACE("race level " + std::to_string(c.level));
        World world;
        OutcomeRig r = buildOutcomeRig(world.engine());
        world.step();
        r.hud.data->currentMode = OutcomeRig::kRaceMode;
        r.hud.data->currentLevel = c.level;
        // No race is finished first: the click works from the mode and level set above. After race
        // 2 the level wraps to 0 and the panel keeps the scene name it already had.
        r.hud.hud->NextRaceClick();
        EXPECT_EQ(c.nextLevel, r.hud.data->currentLevel);
        EXPECT_EQ(c.scene, r.loading->nextSceneName);
        EXPECT_EQ("ButtonClick2", r.hud.sound.manager->UI_Source->clip()->name());
        world.run(0.6);
        EXPECT_TRUE(r.loading->sceneObject().activeSelf());
    }
}
