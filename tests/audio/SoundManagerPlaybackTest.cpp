/*
 * Drives a SoundManager built by the test rig and checks what its sources play: playlist music,
 * clips chosen by id, one-shots and the shared instance. The fixture owns the world and the rig,
 * and tests write the manager's public fields directly to set up states such as an index outside
 * the playlist or an unset source. Results are read back from the audio sources, the label and the
 * warnings in the world's log. Parameterised tables run one test body over many playlist steps and
 * over the play-by-id methods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>

#include "audio/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "support/LogWarnings.h"
#include "support/SoundRig.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;
using engine::AudioSource;

namespace {

// Members initialise in declaration order: the rig and the label need the world's engine and sm
// refers into the rig, so w must stay first.
struct SoundPlayback : ::testing::Test {
    World w;
    SoundRig rig = buildSoundRig(w.engine());
    SoundManager& sm = *rig.manager;
    engine::Text& label = uiObject(w.engine(), "label", UiLayout{}).addComponent<engine::Text>();

    // What a source's main clip is now playing, "" when silent.
    static std::string mainClip(const AudioSource& s) {
        return s.isPlaying() && s.clip() ? s.clip()->name() : std::string();
    }
    // Trims or grows the rig's playlist to n entries. Kept entries keep their names and added ones
    // are named after their index, so growing from 3 to 4 adds "track3", while growing from 0 to 1
    // puts "track0" where the menu music was.
    void usePlaylist(int n) {
        sm.musicClip.resize(std::min<size_t>(sm.musicClip.size(), n));
        while (static_cast<int>(sm.musicClip.size()) < n)
            sm.musicClip.push_back(std::make_shared<engine::AudioClip>("track" + std::to_string(sm.musicClip.size()), 120));
    }
};

// --- playlist -----------------------------------------------------------------------

enum class Step { Next, Previous };

// Both from and to are playlist indexes, where 0 is the menu music and the tracks start at 1.
struct StepCase {
    const char* name;
    int clips;
    int from;
    Step step;
    int to;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// SoundPlayback already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlaylistStepping : public SoundPlayback, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PlaylistStepping, WrapsOverTheTracksAndNeverLandsOnTheMenuMusic) {
    const StepCase& c = GetParam();
    usePlaylist(c.clips);
    sm.currentBgMusic = c.from;
    if (c.step == Step::Next) sm.PlayNextMusic(&label);
    else sm.PlayPreviousMusic(&label);

    // The name is looked up in the playlist itself, so the index, the sounding clip, the stored
    // name and the label must all agree on one entry.
    const std::string expected = sm.musicClip[c.to]->name();
    EXPECT_EQ(c.to, sm.currentBgMusic);
    EXPECT_EQ(expected, mainClip(*sm.bgm));
    EXPECT_EQ(expected, sm.bgMusicName);
    EXPECT_EQ(expected, label.text);
}

// With 3 clips the tracks are 1 and 2, so next from 2 gives 1 and previous from 0 gives 2. Index 7
// names no clip and is treated as 0, so next gives 1. The case names become part of the test
// names, which is why they hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaylistStepping,
    ::testing::Values(StepCase{"next_from_the_last_wraps_to_1", 3, 2, Step::Next, 1},
                      StepCase{"next_from_1_goes_to_2", 3, 1, Step::Next, 2},
                      StepCase{"next_from_the_menu_music_goes_to_1", 3, 0, Step::Next, 1},
                      StepCase{"previous_from_1_wraps_to_the_last", 3, 1, Step::Previous, 2},
                      StepCase{"previous_from_2_goes_to_1", 3, 2, Step::Previous, 1},
                      StepCase{"previous_from_the_menu_music_goes_to_the_last", 3, 0, Step::Previous, 2},
                      StepCase{"one_track_next_stays_on_it", 2, 1, Step::Next, 1},
                      StepCase{"one_track_previous_stays_on_it", 2, 1, Step::Previous, 1},
                      // An index naming no clip counts as the menu music.
                      StepCase{"next_from_an_index_past_the_end", 3, 7, Step::Next, 1},
                      StepCase{"previous_from_an_index_past_the_end", 4, 9, Step::Previous, 3},
                      StepCase{"next_from_a_negative_index", 3, -4, Step::Next, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers an empty playlist and one holding only index 0; neither has a track to step to, so both
// directions must leave the index, the source and the label alone.
TEST_F(SoundPlayback, SteppingAPlaylistWithNoTrackBeyondTheMenuMusicChangesNothing) {
    for (int clips : {0, 1}) {
        usePlaylist(clips);
        sm.currentBgMusic = 0;
        label.text = "unchanged";
        sm.PlayNextMusic(&label);
        sm.PlayPreviousMusic(&label);
        EXPECT_EQ(0, sm.currentBgMusic) << clips << " clips";
        EXPECT_FALSE(sm.bgm->isPlaying()) << clips << " clips";
        EXPECT_EQ("unchanged", label.text) << clips << " clips";
    }
    EXPECT_GT(warningCount(w->log()), 0u);
}

TEST_F(SoundPlayback, TheRadioShowsTheMenuMusicAndNextThenPlaysTrackOne) {
    // Index 0 can be played when asked for directly; only stepping skips it.
    sm.PlayBgMusic(0);
    EXPECT_EQ("menu", mainClip(*sm.bgm));
    EXPECT_EQ(0, sm.currentBgMusic);
    sm.ShowMusicName(&label);
    EXPECT_EQ("menu", label.text);
    EXPECT_EQ("menu", sm.bgMusicName);
    sm.PlayNextMusic(&label);
    EXPECT_EQ("track1", mainClip(*sm.bgm));
    EXPECT_EQ("track1", label.text);
}

TEST_F(SoundPlayback, PlayingOrNamingAMusicIndexOutsideThePlaylistChangesNothing) {
    sm.PlayBgMusic(1);
    sm.ShowMusicName(&label);
    // The rig has 3 clips, indexes 0 to 2, so 3 is the first index past the end.
    for (int bad : {-1, 3, INT_MAX}) {
        sm.PlayBgMusic(bad);
        EXPECT_EQ(1, sm.currentBgMusic) << bad;
        EXPECT_EQ("track1", mainClip(*sm.bgm)) << bad;
    }
    // Written straight into the field, because PlayBgMusic has just been shown to refuse such an
    // index.
    sm.currentBgMusic = 5;
    sm.ShowMusicName(&label);
    EXPECT_EQ("track1", label.text);
    EXPECT_EQ("track1", sm.bgMusicName);
    // At least one warning for each of the three refused plays and one for the refused name
    // lookup.
    EXPECT_GE(warningCount(w->log()), 4u);
}

TEST_F(SoundPlayback, StepsWithoutALabelStillMoveThePlaylist) {
    sm.PlayNextMusic(nullptr);
    EXPECT_EQ(1, sm.currentBgMusic);
    EXPECT_EQ("track1", sm.bgMusicName);
}

TEST_F(SoundPlayback, PlayPauseTwiceRestartsTheTrackFromItsStartAndShowsThePauseIcon) {
    auto& button = uiObject(w.engine(), "playPause", UiLayout{}).addComponent<engine::Image>();
    auto pauseIcon = std::make_shared<engine::Sprite>();
    pauseIcon->setName("pause");
    auto playIcon = std::make_shared<engine::Sprite>();
    playIcon->setName("play");

    sm.PlayBgMusic(1);
    w.run(2);
    // The track must have moved on first, or the later check for time 0 could not tell a restart
    // from a resume.
    ASSERT_GT(sm.bgm->time(), 1.5);
    sm.PlayPauseBGMusic(&button, pauseIcon, playIcon);
    EXPECT_FALSE(sm.bgm->isPlaying());
    // The icon shows what the next press will do: play while stopped, pause while playing.
    EXPECT_EQ(playIcon, button.sprite);
    sm.PlayPauseBGMusic(&button, pauseIcon, playIcon);
    EXPECT_EQ("track1", mainClip(*sm.bgm));
    EXPECT_EQ(0.0, sm.bgm->time());
    EXPECT_EQ(pauseIcon, button.sprite);
    sm.StopBGMusic();
    EXPECT_FALSE(sm.bgm->isPlaying());
}

// --- clips by id -----------------------------------------------------------------

struct IdCase {
    const char* name;
    void (*play)(SoundManager&, int);
    // A pointer to the member rather than to a source, so a test can both read the field and clear
    // it on its own manager.
    engine::Ref<AudioSource> SoundManager::*source;
};
void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }

// Serves as the parameter list and also as the list of other sources that must stay silent while
// one is tested.
const IdCase kIdCases[] = {
    {"PlaySfxbyID", [](SoundManager& s, int a) { s.PlaySfxbyID(a); }, &SoundManager::sfx_Source},
    {"PlayUiClipByID", [](SoundManager& s, int a) { s.PlayUiClipByID(a); }, &SoundManager::UI_Source},
    {"PlayVoicebyID", [](SoundManager& s, int a) { s.PlayVoicebyID(a); }, &SoundManager::voice_Source},
};

class ClipsById : public SoundPlayback, public ::testing::WithParamInterface<IdCase> {
protected:
    void play(int id) { GetParam().play(sm, id); }
    // Dereferences the field, so it must not be called once a test has set that source to null.
    AudioSource& source() { return *(sm.*GetParam().source); }
};

TEST_P(ClipsById, ASecondClipCutsTheFirstOffOnItsOwnSourceOnly) {
    play(SoundManager::ButtonClick2);
    // Lets the first clip advance, so that time 0 below can only belong to the second one.
    w.step(3);
    play(SoundManager::BackButtonClick);
    EXPECT_EQ("BackButtonClick", mainClip(source()));
    EXPECT_EQ(1u, source().activeVoices().size()) << "the first clip no longer sounds";
    EXPECT_EQ(0.0, source().time()) << "the new clip starts from its beginning";
    for (const IdCase& other : kIdCases) {
        if (other.source == GetParam().source) continue;
        EXPECT_EQ("", mainClip(*(sm.*other.source))) << other.name;
    }
}

TEST_P(ClipsById, AnUnknownIdIsReportedAndLeavesTheSourcePlaying) {
    play(SoundManager::DearPassengers);
    // Each bad id must log exactly one warning, hence the 4 below, and the clip already playing
    // must not be stopped by the failed lookup.
    for (int bad : {-1, 10, 1000, INT_MIN}) {
        play(bad);
        EXPECT_EQ("DearPassengers", mainClip(source())) << bad;
    }
    EXPECT_EQ(4u, warningCount(w->log()));
    EXPECT_TRUE(w->log().contains("no clip with id 10"));
}

TEST_P(ClipsById, AnEntryWithoutAClipOrAnUnsetSourceIsReportedNotPlayed) {
    play(SoundManager::win);
    sm.sfxclips[SoundManager::lose].audioclip = nullptr;
    play(SoundManager::lose);
    EXPECT_EQ("win", mainClip(source()));
    sm.*GetParam().source = nullptr;
    play(SoundManager::win);
    // One warning for the entry whose clip was removed and one for the cleared source.
    EXPECT_EQ(2u, warningCount(w->log()));
}

INSTANTIATE_TEST_SUITE_P(Table, ClipsById, ::testing::ValuesIn(kIdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- one-shots --------------------------------------------------------------------

TEST_F(SoundPlayback, OneShotsOverlapEachOtherAndTheClipPlayedById) {
    auto horn = std::make_shared<engine::AudioClip>("horn", 2);
    auto bell = std::make_shared<engine::AudioClip>("bell", 2);
    sm.PlaySfxbyID(SoundManager::Blast);
    sm.PlaySfx(horn, 0.5f);
    sm.PlaySfx(bell, 1);
    EXPECT_EQ("Blast", mainClip(*sm.sfx_Source)) << "a one-shot does not replace the main clip";
    auto voices = sm.sfx_Source->activeVoices();
    // The main clip comes first, followed by the one-shots in the order they were started: Blast,
    // horn, bell.
    ASSERT_EQ(3u, voices.size());
    EXPECT_EQ("horn", voices[1].clip->name());
    EXPECT_FLOAT_EQ(0.5f, voices[1].volumeScale);
    EXPECT_EQ("bell", voices[2].clip->name());

    sm.PlayUIClip(horn, 1);
    sm.PlayUIClip(horn, 1);
    EXPECT_EQ(2u, sm.UI_Source->oneShotCount()) << "the same clip twice overlaps as well";
    // Still 2, horn and bell: the main clip is not counted as a one-shot, and the interface clips
    // went to their own source.
    EXPECT_EQ(2u, sm.sfx_Source->oneShotCount());
}

TEST_F(SoundPlayback, OneShotsOnAnUnsetSourceDoNothing) {
    auto horn = std::make_shared<engine::AudioClip>("horn", 2);
    // The reference is taken before the field is cleared, because afterwards the manager no longer
    // leads to the source whose count is checked.
    AudioSource& sfxSource = *sm.sfx_Source;
    sm.sfx_Source = nullptr;
    sm.UI_Source = nullptr;
    sm.PlaySfx(horn, 1);
    sm.PlayUIClip(horn, 1);
    EXPECT_EQ(0u, sfxSource.oneShotCount());
    EXPECT_EQ(0u, warningCount(w->log())) << "an unset source is an allowed set-up here";
}

// --- the service itself -------------------------------------------------------------

TEST_F(SoundPlayback, TheLastCreatedManagerIsTheInstanceAndEveryOneSurvivesSceneLoads) {
    EXPECT_EQ(&sm, SoundManager::Instance.get());
    SoundRig second = buildSoundRig(w.engine(), 3, 0, "SecondSound");
    EXPECT_EQ(second.manager, SoundManager::Instance.get());
    EXPECT_TRUE(sm.sceneObject().survivesSceneLoads());
    EXPECT_TRUE(second.manager->sceneObject().survivesSceneLoads());
    w->destroy(second.manager->sceneObject());
    w.step();
    // The first manager still exists here, yet Instance does not fall back to it.
    EXPECT_FALSE(SoundManager::Instance) << "a destroyed instance reads as none, never as a dangling pointer";
}

TEST_F(SoundPlayback, AManagerOnANestedObjectIsReportedBecauseItCannotSurviveSceneLoads) {
    auto& parent = w->createObject("Systems");
    auto& nested = w->createObject("Sound", &parent).addComponent<SoundManager>();
    EXPECT_FALSE(nested.sceneObject().survivesSceneLoads());
    // The report is made while the component is being added, as no frame has been stepped yet.
    EXPECT_TRUE(w->log().contains("SoundManager on 'Sound': is not on a root object"));
}

}  // namespace
