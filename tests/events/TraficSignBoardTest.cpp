/*
 * Checks the sign board: showing a sign sets its picture and text, plays a voice if the entry has
 * one, and hides the board after two seconds of scaled time. The weather rig supplies 14 sign
 * entries, the board and the sound objects. Other tests cover overlapping signs, numbers without
 * an entry, a missing voice source and the names used in scene data.
 */
#include <gtest/gtest.h>

#include "support/LogWarnings.h"
#include "support/WeatherRig.h"

using testing_support::WeatherRig;

TEST(TraficSignBoard, ShowsTheEntrysPictureAndTextForTwoSecondsAndSpeaksOnlyWhenItHasAVoice) {
    const struct {
        int sign;
        bool spoken;
    } cases[] = {{4, true}, {5, false}};
    for (const auto& c : cases) {
        WeatherRig r;
        r.signs->ShowSigh(c.sign);
        EXPECT_TRUE(r.board->activeSelf()) << "sign " << c.sign;
        EXPECT_EQ("Sign" + std::to_string(c.sign), r.signs->SignboardImage->spriteName());
        EXPECT_EQ("sign " + std::to_string(c.sign), r.boardText->text);
        EXPECT_EQ(c.spoken, r.voice->isPlaying()) << "sign " << c.sign;
        if (c.spoken) {
            EXPECT_EQ(r.rainingVoice, r.voice->clip());
        }
        // The board must still be up 0.05 s before the two seconds end and gone 0.05 s after.
        r.runTo(1.95);
        EXPECT_TRUE(r.board->activeSelf()) << "sign " << c.sign;
        r.runTo(2.05);
        EXPECT_FALSE(r.board->activeSelf()) << "sign " << c.sign;
        EXPECT_EQ(0u, testing_support::warningCount(r.w->log()));
    }
}

// The first sign's timer is not cancelled by the second. Sign 6 at 0 s and sign 7 at 1 s leave
// sign 7 up for just one second; its own timer at 3 s then finds the board already hidden.
TEST(TraficSignBoard, ASecondSignReplacesTheFirstAtOnceAndGoesWhenTheFirstOnesTimeIsUp) {
    WeatherRig r;
    r.signs->ShowSigh(6);
    r.runTo(1);
    r.signs->ShowSigh(7);
    EXPECT_EQ("sign 7", r.boardText->text);
    EXPECT_EQ("Sign7", r.signs->SignboardImage->spriteName());
    r.runTo(2.05);
    EXPECT_FALSE(r.board->activeSelf()) << "the first sign's two seconds hide the board";
    EXPECT_EQ("sign 7", r.boardText->text);
    r.runTo(3.05);
    EXPECT_FALSE(r.board->activeSelf());
}

TEST(TraficSignBoard, TheTwoSecondsCountScaledTime) {
    WeatherRig r;
    r.signs->ShowSigh(3);
    r.w->time().setTimeScale(0);
    // Longer than the two seconds, so a timer on unscaled time would have hidden the board.
    r.w.run(5);
    EXPECT_TRUE(r.board->activeSelf());
    r.w->time().setTimeScale(1);
    r.w.run(2.1);
    EXPECT_FALSE(r.board->activeSelf());
}

TEST(TraficSignBoard, ASignNumberWithoutAnEntryWarnsWithTheObjectsNameAndShowsNothing) {
    // Entries run from 0 to 13, so 14 is the first number past the end and -1 the last one before
    // the start.
    for (int sign : {-1, 14, 99}) {
        WeatherRig r;
        r.boardText->text = "before";
        r.signs->ShowSigh(sign);
        EXPECT_FALSE(r.board->activeSelf()) << sign;
        EXPECT_EQ("before", r.boardText->text) << sign;
        EXPECT_FALSE(r.voice->isPlaying()) << sign;
        ASSERT_EQ(1u, testing_support::warningCount(r.w->log())) << sign;
        EXPECT_EQ("TraficSignManager on 'SignManager' has no signImage entry for sign " + std::to_string(sign) +
                      " (14 entries); nothing is shown",
                  r.w->log().lines().back().text);
    }
}

TEST(TraficSignBoard, AVoiceWithNoVoiceSourceIsReportedAndTheBoardStillComesAndGoes) {
    WeatherRig r;
    SoundManager::Instance->voice_Source.reset();
    r.signs->ShowSigh(4);
    EXPECT_TRUE(r.board->activeSelf());
    EXPECT_EQ(1u, testing_support::warningCount(r.w->log()));
    r.runTo(2.05);
    EXPECT_FALSE(r.board->activeSelf());
}

TEST(TraficSignBoard, SignsAreReadByNameFromSceneData) {
    WeatherRig r;
    const engine::EnumName* raining = nullptr;
    // The value passed in serves to pick the overload for this enum; its own value does not
    // matter.
    for (const engine::EnumName& n : enumNames(TraficSignManager::TrafficSign{}))
        if (std::string(n.name) == "raining") raining = &n;
    ASSERT_NE(nullptr, raining);
    EXPECT_EQ(RainManager::kRainingSign, raining->value);
    // As many names as the rig has sign entries.
    EXPECT_EQ(14u, enumNames(TraficSignManager::TrafficSign{}).size());
}
