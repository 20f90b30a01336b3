/*
 * Checks how stored volumes become mixer levels at start-up, on pause and resume, and when the
 * train is turned down or up. Every mixer parameter starts at a marker level, so a test can tell a
 * group that was set from one that was skipped. Tests prepare settings or groups first and then
 * step the world, since the manager applies them on its first frame. Start-up uses the base 10
 * logarithm and resume the natural one, so the same stored volume gives two different levels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/StoredKeys.h"
#include "audio/SoundManager.h"
#include "support/LogWarnings.h"
#include "support/SoundRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// A level no operation ever sends, so "left alone" is told apart from "set to 0 dB".
constexpr float kUntouched = 11.0f;
// The level sent to the game groups on pause and to the train group when it is turned down.
constexpr float kMuted = -138.1551f;

struct SoundVolumes : ::testing::Test {
    World w;
    SoundRig rig = buildSoundRig(w.engine(), 3, kUntouched);
    SoundManager& sm = *rig.manager;
    engine::StoredSettings& settings() { return w->settings(); }
    size_t warnings() { return warningCount(w->log()); }
    // The flag marks the volumes as already chosen; without it start-up would write the defaults.
    // Call this before the first step, when the values are read.
    void storeVolumes(float music, float sound) {
        settings().setInt(StoredKeys::IsVolumeSet, 1);
        settings().setFloat(StoredKeys::Music, music);
        settings().setFloat(StoredKeys::Sound, sound);
    }
};

}  // namespace

TEST_F(SoundVolumes, AFreshInstallStoresTheDefaultsAndSetsMusicToAboutMinusThreeDecibelsAndTheRestToZero) {
    // Keys are spelled out here instead of taken from StoredKeys, so changing the text of a stored
    // key fails this test.
    ASSERT_FALSE(settings().hasKey("IsVolumeSet"));
    w.step();
    EXPECT_FLOAT_EQ(0.7f, settings().getFloat("Music"));
    EXPECT_FLOAT_EQ(1.0f, settings().getFloat("Sound"));
    EXPECT_EQ(1, settings().getInt("IsVolumeSet"));
    // Base 10 at start-up: 20 x log10(0.7), not the -7.13 dB the natural log would give.
    EXPECT_NEAR(-3.098, rig.level("music"), 1e-3);
    EXPECT_NEAR(20.0 * std::log10(0.7), rig.level("music"), 1e-4);
    for (const char* p : {"environment", "sfx", "train", "ui"}) EXPECT_FLOAT_EQ(0.0f, rig.level(p)) << p;
    EXPECT_EQ(0u, warnings()) << "a complete rig sets every parameter without complaint";
}

// Nothing is written at creation, which is what lets the other tests store volumes or swap groups
// after the rig is built.
TEST_F(SoundVolumes, MixerLevelsAreSetOnTheFirstFrameNotAtCreation) {
    EXPECT_FLOAT_EQ(kUntouched, rig.level("music"));
    EXPECT_FALSE(settings().hasKey("Music"));
    w.step();
    EXPECT_NE(kUntouched, rig.level("music"));
}

struct StoredCase {
    const char* name;
    float music, sound;      // stored, linear
    float musicDb, soundDb;  // expected after the first frame
    bool warns;              // a stored value outside 0..1 is reported
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredVolumes : public SoundVolumes, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredVolumes, AreAppliedOnStartWithoutBeingReseeded) {
    const StoredCase& c = GetParam();
    storeVolumes(c.music, c.sound);
    w.step();
    EXPECT_NEAR(c.musicDb, rig.level("music"), 1e-3);
    // Music drives only its own group; the single sound volume drives these four.
    for (const char* p : {"environment", "sfx", "train", "ui"}) EXPECT_NEAR(c.soundDb, rig.level(p), 1e-3) << p;
    // Holds for out-of-range values too: a stored 2 plays at 0 dB but stays 2 in the settings.
    EXPECT_FLOAT_EQ(c.music, settings().getFloat("Music")) << "stored volumes are never overwritten once set";
    EXPECT_FLOAT_EQ(c.sound, settings().getFloat("Sound"));
    EXPECT_EQ(c.warns, warnings() > 0);
    for (float v : rig.levels()) EXPECT_TRUE(std::isfinite(v));
}

// Levels are 20 x log10(volume): 0.5 gives -6.0206 and 0.001 gives -60. Volumes are limited to
// 0.001..1 first, so 0 and -1 also end at -60 and 2 ends at 0, with a warning. The 0.001 case
// reaches -60 without one, being a valid value.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredVolumes,
    ::testing::Values(StoredCase{"half_and_half", 0.5f, 0.5f, -6.0206f, -6.0206f, false},
                      StoredCase{"music_left_off_by_the_HUD", 0.001f, 1, -60, 0, false},
                      StoredCase{"quiet_effects", 1, 0.25f, 0, -12.0412f, false},
                      // Damaged or impossible stored values: never -inf, NaN or a boost.
                      StoredCase{"zero_reads_as_the_quietest_level", 0.7f, 0, -3.0980f, -60, true},
                      StoredCase{"negative_reads_as_the_quietest_level", -1, 1, -60, 0, true},
                      StoredCase{"above_one_reads_as_full", 1, 2, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResumeCase {
    float sound;
    float resumedDb;  // 20 x ln(sound)
};

class PauseThenResume : public SoundVolumes, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(PauseThenResume, SilencesOnlyTheGameGroupsAndRestoresThemWithTheNaturalLog) {
    storeVolumes(0.7f, GetParam().sound);
    w.step();
    // Captured before the pause, so both groups are compared with their own start-up levels.
    const float music = rig.level("music"), ui = rig.level("ui");

    sm.GamePauseSoundSetting();
    for (const char* p : {"environment", "sfx", "train"}) EXPECT_FLOAT_EQ(kMuted, rig.level(p)) << p;
    EXPECT_FLOAT_EQ(music, rig.level("music")) << "music keeps playing through a pause";
    EXPECT_FLOAT_EQ(ui, rig.level("ui")) << "interface sounds keep playing through a pause";

    sm.GameResumeSoundSetting();
    for (const char* p : {"environment", "sfx", "train"}) EXPECT_NEAR(GetParam().resumedDb, rig.level(p), 1e-3) << p;
    EXPECT_FLOAT_EQ(music, rig.level("music"));
    EXPECT_FLOAT_EQ(ui, rig.level("ui")) << "resume does not touch the interface group";
}

// A volume of 1 gives 0 dB with either logarithm; 0.5 and 0.7 are the cases that tell them apart,
// as 20 x ln(0.5) is -13.8629 where base 10 gives -6.0206.
INSTANTIATE_TEST_SUITE_P(Table, PauseThenResume,
                         ::testing::Values(ResumeCase{1, 0}, ResumeCase{0.5f, -13.8629f}, ResumeCase{0.7f, -7.1335f}));

TEST_F(SoundVolumes, AResumeBeforeAnyPauseStillUsesTheNaturalLog) {
    storeVolumes(1, 0.5f);
    w.step();
    EXPECT_NEAR(-6.0206, rig.level("sfx"), 1e-3);
    sm.GameResumeSoundSetting();
    EXPECT_NEAR(-13.8629, rig.level("sfx"), 1e-3) << "the same 0.5 is quieter after a resume than at start-up";
}

TEST_F(SoundVolumes, TrainVolumeDownLogsAndSilencesOnlyTheTrainAndUpRestoresFullLevel) {
    storeVolumes(1, 0.5f);
    w.step();
    sm.DecraseTrainVolume();
    EXPECT_TRUE(w->log().contains("DecreaseVolume"));
    EXPECT_FLOAT_EQ(kMuted, rig.level("train"));
    for (const char* p : {"environment", "sfx", "ui"}) EXPECT_NEAR(-6.0206, rig.level(p), 1e-3) << p;
    sm.IncreseTrainVolume();
    // The stored 0.5 would give -6.0206 here, so 0 shows that the setting is not consulted.
    EXPECT_FLOAT_EQ(0.0f, rig.level("train")) << "up is full level, whatever the stored volume";
}

// Scene data that lacks a group, or routes one to a mixer without its parameter, is
// reported with the object's name; the other groups are still set.
TEST_F(SoundVolumes, AMissingOrMiswiredGroupIsReportedAndTheOthersAreStillSet) {
    sm.sfx = nullptr;
    // This group leads to the interface mixer, which has no "train" parameter, so the set is
    // refused and the main mixer's train level keeps its marker.
    sm.train = std::make_shared<engine::AudioMixerGroup>("Train", rig.uiMixer, "ui");
    w.step();
    EXPECT_TRUE(w->log().contains("SoundManager on 'SoundManager': no mixer group for \"sfx\""));
    EXPECT_TRUE(w->log().contains("refused \"train\""));
    EXPECT_FLOAT_EQ(kUntouched, rig.level("sfx"));
    EXPECT_FLOAT_EQ(kUntouched, rig.level("train"));
    EXPECT_FLOAT_EQ(0.0f, rig.level("environment"));
    EXPECT_FLOAT_EQ(0.0f, rig.level("ui"));
    EXPECT_NEAR(-3.098, rig.level("music"), 1e-3);
}
