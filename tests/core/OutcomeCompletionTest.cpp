/*
 * Follows CompleteLevel from the call to the result panel, the payment and the ad. The call leads
 * to a fade and mutes the world's sounds; half a second later the routine swaps the HUD for the
 * panel and adds the reward to the stored cash, and the ad comes shortly after. Tests choose the
 * mode and level in GameData first, since reward and progress are looked up from them. A second
 * end of the same level is ignored, so the table-driven tests build a new world for each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/VolumeDecibels.h"
#include "core/StoredKeys.h"
#include "support/OutcomeRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Member order matters: the rig is built in the world and the references below point into the rig
// or the world, so those two must be initialised first.
struct OutcomeCompletion : ::testing::Test {
    World w;
    OutcomeRig rig = buildOutcomeRig(w.engine());
    UIManager& hud = *rig.hud.hud;
    GameData& data = *rig.hud.data;
    engine::StoredSettings& settings = w->settings();

    void SetUp() override { w.step(); }
    void play(int mode, int level) {
        data.currentMode = mode;
        data.currentLevel = level;
    }
    int stored(std::string_view key) { return settings.getInt(key); }
    // Counts log lines, not occurrences: a warning that holds the fragment twice adds one, and
    // lines of other log levels are skipped.
    int warningsContaining(std::string_view fragment) {
        int n = 0;
        for (const auto& line : w->log().lines())
            if (line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(OutcomeCompletion, CoversMutesAndThenShowsTheResultHalfASecondLaterWithTheAdAfterAFifth) {
    play(1, 2);
    hud.CompleteLevel();
    w.step();
    EXPECT_TRUE(rig.hud.faderImage->enabled()) << "the fade starts at once";
    for (const char* p : {"environment", "sfx", "train"})
        EXPECT_FLOAT_EQ(VolumeDecibels::kMuted, rig.hud.sound.level(p)) << p;
    EXPECT_FLOAT_EQ(0.0f, rig.hud.sound.level("ui")) << "the result panel's buttons must still click";

    // Together with the step above this stops just short of the 0.5 s mark; the next run of 0.1 s
    // passes it.
    w.run(0.43);
    EXPECT_FALSE(rig.completePanel->activeSelf());
    EXPECT_EQ(0, stored(StoredKeys::Cash)) << "nothing is paid before the screen is covered";
    EXPECT_TRUE(rig.hud.canvasMain->activeSelf());

    w.run(0.1);
    EXPECT_TRUE(rig.completePanel->activeSelf());
    EXPECT_FALSE(rig.hud.canvasMain->activeSelf());
    EXPECT_FALSE(rig.hud.speedoMeter->activeSelf());
    EXPECT_FALSE(rig.hud.train->sceneObject().activeSelf());
    EXPECT_FALSE(rig.routes->activeSelf());
    EXPECT_FALSE(rig.environment->activeSelf());
    EXPECT_EQ(std::to_string(OutcomeRig::careerReward(1, 2)), rig.rewardAmountText->text);
    EXPECT_EQ(0, rig.hud.ads->interstitials);

    // The ad is due about 0.7 s after the call: it was absent at roughly 0.53 s and has to be
    // there at roughly 0.73 s.
    w.run(0.2);
    EXPECT_EQ(1, rig.hud.ads->interstitials);
    EXPECT_EQ(1.0f, w->time().timeScale()) << "the outcome leaves the time scale alone";
}

// Progress, cash and player level for the newest level, a replayed one, and a level beyond
// the progress (reached some other way): only the newest raises the progress, by one.
TEST_F(OutcomeCompletion, PaysEveryCompletionButRaisesProgressOnlyForTheNewestLevel) {
    struct Case {
        const char* name;
        int mode, level, progressBefore, progressAfter;
    };
    // Progress rises when the level equals it: level 4 at progress 4 gives 5, while level 2 at
    // progress 5 and level 3 at progress 1 leave it as it was.
    const Case cases[] = {
        {"newest level of a fresh mode", 0, 0, 0, 1},
        {"newest level, mid-way", 2, 4, 4, 5},
        {"replay of a passed level", 1, 2, 5, 5},
        {"replay of the first level", 0, 0, 6, 6},
        {"level past the progress", 1, 3, 1, 1},
        {"the last level", 2, 6, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        OutcomeRig r = buildOutcomeRig(world.engine());
        world.step();
        engine::StoredSettings& s = world->settings();
        // Starting from 250 and 3 rather than zero shows that the reward is added to the stored
        // cash and that the player level goes up by one, here to 4.
        s.setInt(StoredKeys::Cash, 250);
        s.setInt(StoredKeys::PlayerLevel, 3);
        const std::string key = r.hud.data->modeNames[c.mode];
        s.setInt(key, c.progressBefore);
        r.hud.data->currentMode = c.mode;
        r.hud.data->currentLevel = c.level;

        r.hud.hud->CompleteLevel();
        world.run(1);

        EXPECT_EQ(c.progressAfter, s.getInt(key));
        EXPECT_EQ(250 + OutcomeRig::careerReward(c.mode, c.level), s.getInt(StoredKeys::Cash));
        EXPECT_EQ(4, s.getInt(StoredKeys::PlayerLevel));
        for (const std::string& other : r.hud.data->modeNames)
            if (other != key) {
                EXPECT_FALSE(s.hasKey(other)) << other << " is another mode's progress";
            }
    }
}

TEST_F(OutcomeCompletion, TheFirstCompletionMarksTheGameplayTutorialDoneAndALaterOneKeepsIt) {
    ASSERT_FALSE(settings.hasKey(StoredKeys::GameplayTutorial));
    hud.CompleteLevel();
    EXPECT_EQ(1, stored(StoredKeys::GameplayTutorial)) << "marked at the call, not after the routine";

    World again;
    OutcomeRig r = buildOutcomeRig(again.engine());
    again.step();
    again->settings().setInt(StoredKeys::GameplayTutorial, 5);
    r.hud.hud->CompleteLevel();
    again.run(1);
    EXPECT_EQ(5, again->settings().getInt(StoredKeys::GameplayTutorial)) << "only a 0 is replaced";
}

// The drop-off and the station controller can both end the same level.
TEST_F(OutcomeCompletion, ASecondEndOfTheSameLevelIsIgnoredSoNothingIsPaidTwice) {
    play(0, 1);
    hud.CompleteLevel();
    // 0.3 s is inside the half-second wait, so the extra calls arrive while the first routine is
    // still running and nothing has been paid yet.
    w.run(0.3);
    hud.CompleteLevel();
    hud.LevelFail();
    hud.RaceCompleteLevel();
    // Three seconds leave room for a second payment, panel or ad to turn up if one of the ignored
    // calls had started a routine.
    w.run(3);
    EXPECT_EQ(OutcomeRig::careerReward(0, 1), stored(StoredKeys::Cash));
    EXPECT_EQ(1, stored(StoredKeys::PlayerLevel));
    EXPECT_EQ(1, rig.hud.ads->interstitials);
    EXPECT_TRUE(rig.completePanel->activeSelf());
    EXPECT_FALSE(rig.failPanel->activeSelf());
    EXPECT_FALSE(rig.raceCompletePanel->activeSelf());
    EXPECT_EQ(3, warningsContaining("ignored: the level has already ended"));
}

// Indices from the menus that the board's tables do not hold are warned about; the level
// still ends, pays no reward and stores no progress under a made-up key.
TEST_F(OutcomeCompletion, AModeOrLevelOutsideTheTablesPaysNoRewardButStillEndsTheLevel) {
    struct Case {
        const char* name;
        int mode, level;
        const char* warning;
    };
    // Valid modes are 0 to 3 and valid levels 0 to 6, so both indices are tried one step outside
    // at either end.
    const Case cases[] = {
        {"negative mode", -1, 0, "mode -1 is outside GameManager 'Board'.modes (4 entries)"},
        {"mode past the tables", 4, 0, "mode 4 is outside GameManager 'Board'.modes (4 entries)"},
        {"level past the mode's table", 0, 7, "level 7 is outside GameManager 'Board'.modes[0].level (7 entries)"},
        {"negative level", 2, -1, "level -1 is outside GameManager 'Board'.modes[2].level (7 entries)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        OutcomeRig r = buildOutcomeRig(world.engine());
        world.step();
        r.hud.data->currentMode = c.mode;
        r.hud.data->currentLevel = c.level;
        r.hud.hud->CompleteLevel();
        world.run(1);
        EXPECT_TRUE(r.completePanel->activeSelf());
        EXPECT_EQ("0", r.rewardAmountText->text);
        EXPECT_EQ(0, world->settings().getInt(StoredKeys::Cash));
        // The player level still rises for such a completion, unlike the cash, because it does not
        // depend on the tables.
        EXPECT_EQ(1, world->settings().getInt(StoredKeys::PlayerLevel));
        bool warned = false;
        for (const auto& line : world->log().lines()) warned = warned || line.text.find(c.warning) != std::string::npos;
        EXPECT_TRUE(warned) << c.warning;
    }
}

TEST_F(OutcomeCompletion, AModeWithoutAStoredNameKeepsItsProgressUntouchedWithAWarning) {
    // Shortens only the list of names. The reward table still holds mode 2, so the cash is paid
    // although there is no key to store the progress under.
    data.modeNames = {"Jungle"};
    play(2, 0);
    hud.CompleteLevel();
    w.run(1);
    EXPECT_EQ(1, warningsContaining("mode 2 is outside GameData 'Board'.modeNames (1 entries)"));
    EXPECT_FALSE(settings.hasKey("Jungle"));
    EXPECT_EQ(OutcomeRig::careerReward(2, 0), stored(StoredKeys::Cash));
}

// A missing picture must not cost the player the reward.
TEST_F(OutcomeCompletion, MissingPanelsAndTextsAreWarnedAboutWhileTheRewardIsStillPaid) {
    // Three references go at once, so the routine has to get past each gap in the same run and
    // still reach the payment.
    hud.rewardAmountText.reset();
    hud.CompletePanel.reset();
    hud.Fader.reset();
    play(0, 0);
    hud.CompleteLevel();
    w.run(1);
    EXPECT_EQ(OutcomeRig::careerReward(0, 0), stored(StoredKeys::Cash));
    EXPECT_EQ(1, stored("Jungle"));
    EXPECT_EQ(1, warningsContaining("no rewardAmountText"));
    EXPECT_EQ(1, warningsContaining("no CompletePanel"));
    EXPECT_EQ(1, warningsContaining("no Fader"));
}
