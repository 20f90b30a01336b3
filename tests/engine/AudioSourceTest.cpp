/*
 * Tests AudioSource as a set of voices timed by the frame clock, without listening to any sound. A
 * source has one main clip, which can be paused, moved and restarted, and any number of one-shots
 * that run beside it to their own ends. The tests start clips, run the World for a stretch of real
 * time and then read isPlaying, time and activeVoices. Run times stop a little before or after an
 * expected end, so the result does not hang on the exact frame. The last test covers the
 * AudioSystem's list of sources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/World.h"

using namespace testing_support;
using engine::AudioClip;
using engine::AudioSource;

namespace {

std::shared_ptr<AudioClip> clip(const char* name, float seconds) { return std::make_shared<AudioClip>(name, seconds); }

struct AudioSourceTest : ::testing::Test {
    World w;
    engine::SceneObject& speaker = w->createObject("speaker");
    // Built from speaker, which is built from w, so these three must keep their order.
    AudioSource& source = speaker.addComponent<AudioSource>();
};

// One row of the clip end table: a source set up with the length, pitch and loop flag must still
// play at the first time and have stopped by the second.
struct ClipEndCase {
    const char* name;
    float length;
    float pitch;
    bool loop;
    double stillPlayingAt;  // real seconds after play
    double endedBy;         // real seconds after play; < 0: never ends
};

// gtest finds this overload by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const ClipEndCase& c, std::ostream* os) { *os << c.name; }

class AudioSourceEnds : public AudioSourceTest, public ::testing::WithParamInterface<ClipEndCase> {};

TEST_P(AudioSourceEnds, WhenItsClipHasRunAtItsPitch) {
    const ClipEndCase& c = GetParam();
    source.setClip(clip("c", c.length));
    source.setPitch(c.pitch);
    source.setLoop(c.loop);
    source.play();
    w.run(c.stillPlayingAt);
    EXPECT_TRUE(source.isPlaying()) << c.name;
    // A looping row has no end to wait for, so it runs for another minute and checks that the
    // playhead stays inside the clip.
    if (c.endedBy < 0) {
        w.run(60);
        EXPECT_TRUE(source.isPlaying()) << c.name;
        EXPECT_LT(source.time(), c.length) << "a looping clip wraps its playhead";
    } else {
        // Some of the time has already run, so only the rest is added. An ended source also
        // reports its playhead back at 0.
        w.run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying()) << c.name;
        EXPECT_EQ(source.time(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AudioSourceEnds,
                         ::testing::Values(ClipEndCase{"one second", 1, 1, false, 0.95, 1.05},
                                           ClipEndCase{"double pitch halves it", 2, 2, false, 0.95, 1.05},
                                           ClipEndCase{"half pitch doubles it", 1, 0.5f, false, 1.95, 2.05},
                                           ClipEndCase{"pitch above the cap plays at 3", 3, 10, false, 0.95, 1.05},
                                           ClipEndCase{"looping never ends", 0.5f, 1, true, 0.95, -1}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // gtest does not allow spaces in parameter names, and the row names
                             // are written with them.
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(AudioSourceTest, ClipsRunInRealTimeSoAPausedGameDoesNotStretchThem) {
    source.setClip(clip("horn", 1));
    source.play();
    w->time().setTimeScale(0);
    w.run(1.05);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClipAndEndWithTheirOwnLength) {
    source.setClip(clip("engine", 3));
    source.setVolume(0.5f);
    source.play();
    source.playOneShot(clip("click", 1), 0.5f);
    source.playOneShot(clip("blast", 2));
    // The main clip comes first, then the one-shots in the order they were started. A one-shot's
    // own scale multiplies the source volume: 0.5 x 0.5 is 0.25 for the click, while the blast
    // keeps 0.5.
    auto voices = source.activeVoices();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[0].clip->name(), "engine");
    EXPECT_FALSE(voices[0].oneShot);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_EQ(voices[1].clip->name(), "click");
    EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(voices[2].volume, 0.5f);

    // The three runs end at about 1.05, 2.05 and 3.05 s, each just past the end of the next clip:
    // click, blast, then engine.
    w.run(1.05);
    voices = source.activeVoices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[1].clip->name(), "blast");
    w.run(1.0);
    EXPECT_EQ(source.activeVoices().size(), 1u);
    EXPECT_TRUE(source.isPlaying());
    w.run(1.0);
    EXPECT_TRUE(source.activeVoices().empty());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheMainClipButKeepsOneShots) {
    source.setClip(clip("announce", 2));
    source.play();
    source.playOneShot(clip("ding", 2));
    w.run(1.5);
    source.play();
    EXPECT_EQ(source.time(), 0.0);
    EXPECT_EQ(source.oneShotCount(), 1u);
    // The one-shot has now run 3 s in all and is over, while the main clip is 1.5 s into its
    // second start.
    w.run(1.5);
    EXPECT_TRUE(source.isPlaying()) << "restarted 1.5 s ago, a 2 s clip";
    EXPECT_EQ(source.oneShotCount(), 0u);
}

TEST_F(AudioSourceTest, StopEndsOneShotsTooAndANewClipEndsOnlyTheMainOne) {
    source.setClip(clip("a", 5));
    source.play();
    source.playOneShot(clip("b", 5));
    // Changing the clip stops the main voice and does not start the new one; the one-shot plays on
    // until stop.
    source.setClip(clip("c", 5));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 1u);
    source.play();
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.activeVoices().empty());
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadUntilUnpaused) {
    source.setClip(clip("music", 2));
    source.play();
    w.run(1);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // About 1 s in. The five seconds that follow must not move it, and after unpausing the 2 s
    // clip ends between 1.9 and 2.1 s of playing time.
    double held = source.time();
    w.run(5);
    EXPECT_DOUBLE_EQ(source.time(), held);
    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    w.run(0.9);
    EXPECT_TRUE(source.isPlaying());
    w.run(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesItAndPlayOnAwakeStartsItOnActivation) {
    // The source was added to an active object with no clip to start. Switching the object off and
    // on again gives play on awake a clip to work with.
    speaker.setActive(false);
    source.setClip(clip("ambience", 10));
    source.setLoop(true);
    speaker.setActive(true);
    EXPECT_TRUE(source.isPlaying()) << "playOnAwake is on by default";
    source.playOneShot(clip("x", 10));
    speaker.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.activeVoices().empty());
}

TEST_F(AudioSourceTest, PlayingADisabledSourceWarnsAndNeverSticksAsPlaying) {
    source.setClip(clip("a", 1));
    source.setEnabled(false);
    source.play();
    source.playOneShot(clip("b", 1));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.activeVoices().empty());
    EXPECT_TRUE(w->log().contains("speaker"));
    source.playOneShot(nullptr);
    // One warning each for play and playOneShot on the disabled source, and one for the null clip.
    EXPECT_EQ(w->log().count("AudioSource on \"speaker\""), 3u);
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayheadWithinTheClip) {
    source.setClip(clip("a", 2));
    source.setTime(1);
    EXPECT_EQ(source.time(), 0.0) << "ignored while stopped";
    source.play();
    source.setTime(1.5);
    // From 1.5 s this reaches about 1.95 of 2 s, and the next run passes the end.
    w.run(0.45);
    EXPECT_TRUE(source.isPlaying());
    w.run(0.1);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    // A time beyond the clip is clamped to its length, 2 s.
    source.setTime(99);
    EXPECT_DOUBLE_EQ(source.time(), 2.0);
}

TEST_F(AudioSourceTest, HeardVolumeIsClampedMutedAndFollowsTheOutputGroup) {
    auto mixer = std::make_shared<engine::AudioMixer>();
    mixer->exposeParameter("sfx", 0);
    source.setOutputAudioMixerGroup(std::make_shared<engine::AudioMixerGroup>("SFX", mixer, "sfx"));
    source.setClip(clip("a", 5));
    // Out of range on purpose: the voice is heard at 1.
    source.setVolume(3);
    source.play();
    EXPECT_FLOAT_EQ(source.activeVoices()[0].volume, 1.0f);
    ASSERT_TRUE(mixer->setFloat("sfx", -6.0206f));
    EXPECT_NEAR(source.activeVoices()[0].volume, 0.5f, 1e-4);
    // By the formula this level would still give a gain of about 1.2e-7; the voice is expected at
    // exactly zero.
    ASSERT_TRUE(mixer->setFloat("sfx", -138.1551f));
    EXPECT_EQ(source.activeVoices()[0].volume, 0.0f);
    mixer->setFloat("sfx", 0);
    source.setMute(true);
    EXPECT_EQ(source.activeVoices()[0].volume, 0.0f);
    EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing";
}

TEST_F(AudioSourceTest, TheAudioSystemListsEnabledSourcesOnly) {
    auto& other = w->createObject("other").addComponent<AudioSource>();
    auto& sys = w->service<engine::AudioSystem>();
    EXPECT_EQ(sys.sources(), (std::vector<AudioSource*>{&source, &other}));
    // Disabling takes the source off the list at once; the destroyed one is looked for after a
    // step.
    source.setEnabled(false);
    EXPECT_EQ(sys.sources(), (std::vector<AudioSource*>{&other}));
    w->destroy(other.sceneObject());
    w.step();
    EXPECT_TRUE(sys.sources().empty());
}

}  // namespace
