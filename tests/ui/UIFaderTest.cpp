/*
 * Checks the timing and end states of screen fades by running them in a simulated world and
 * sampling the cover image after each frame. The fixture ties one image, one fader and a recorder
 * on OnComplete together; a test sets a resting state, starts a fade and passes a duration to
 * record(), which steps the world and returns the samples. Fade() runs one way and raises no
 * event, while FadeInOut() covers, raises OnComplete, holds for 1 s and reveals. The scheduler's
 * task count shows whether a routine is still alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "support/CallRecorder.h"
#include "support/LogWarnings.h"
#include "support/UiBuilder.h"
#include "support/World.h"
#include "ui/UIFader.h"

using namespace testing_support;
using FADE = UIFader::FADE;

namespace {

// The authored tint of the screen cover; only its alpha may ever change.
constexpr engine::Color kCover{0.1f, 0.2f, 0.3f, 1.0f};

struct Sample {
    double t;  // game seconds since the fade was asked for
    float alpha;
    bool enabled;
};

struct FaderTest : ::testing::Test {
    World w;
    engine::SceneObject& screen = uiObject(w.engine(), "FadeImage", UiLayout::stretched());
    engine::Image& img = screen.addComponent<engine::Image>();
    UIFader& fader = w->createObject("Fader").addComponent<UIFader>();
    CallRecorder covered{w.engine()};

    FaderTest() {
        img.color = kCover;
        fader.img = &img;
        fader.OnComplete.addListener(covered.listener());
    }
    // Resting states of the image between fades.
    void restHidden() {
        img.color.a = 0;
        img.setEnabled(false);
    }
    void restOpaque() {
        img.color.a = 1;
        img.setEnabled(true);
    }
    // Steps `seconds` of game time, sampling the image after every frame.
    std::vector<Sample> record(double seconds) {
        std::vector<Sample> out;
        const double from = w->time().time();
        // Adding 0.5 rounds to the nearest frame, so a quotient of 24.9999 gives 25, not 24.
        // Counting frames up front also lets the loop end at time scale 0, when game time stands
        // still.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            w.step();
            out.push_back({w->time().time() - from, img.color.a, img.enabled()});
        }
        return out;
    }
    bool rgbAsAuthored() const {
        return img.color.r == kCover.r && img.color.g == kCover.g && img.color.b == kCover.b;
    }
};

// First sample at which the image was disabled, or -1.
double firstDisabledAt(const std::vector<Sample>& s) {
    for (const Sample& x : s)
        if (!x.enabled) return x.t;
    return -1;
}

}  // namespace

TEST_F(FaderTest, FadeWithTheTwoWayKindChangesNothing) {
    img.color.a = 0.6f;
    fader.Fade(FADE::FadeInOut, 0.5f, 0);
    for (const Sample& s : record(2)) {
        EXPECT_FLOAT_EQ(0.6f, s.alpha);
        EXPECT_TRUE(s.enabled);
    }
    EXPECT_EQ(0u, covered.count());
    EXPECT_EQ(0u, w->scheduler().taskCount()) << "no routine was started";
}

// fadeDir is ignored by the two-way fade: every kind gives the same cover-hold-reveal.
class CoverHoldReveal : public FaderTest, public ::testing::WithParamInterface<FADE> {};

TEST_P(CoverHoldReveal, TakesAboutTwoSecondsAndRaisesOnCompleteOnceWhenCovered) {
    restHidden();
    fader.FadeInOut(GetParam(), 0.5f, 0);
    const double start = w->time().time();
    const auto samples = record(2.5);

    ASSERT_EQ(1u, covered.count());
    const double coveredAt = covered.calls()[0].gameTime - start;
    EXPECT_NEAR(0.5, coveredAt, 0.05) << "covered after the 0.5 s fade";

    float atCover = 0;
    float previous = -1;
    for (const Sample& s : samples) {
        // The margin puts the sample of the cover frame itself into the hold branch below despite
        // rounding. With a cover at 0.5, samples before 0.5 must not fall and those from 0.5 up to
        // 1.5 must stay equal.
        if (s.t < coveredAt - 1e-9) {
            EXPECT_TRUE(s.enabled);
            EXPECT_GE(s.alpha, previous) << "the cover only darkens, at " << s.t;
            EXPECT_LT(s.alpha, 1.0f);
            previous = s.alpha;
        } else if (s.t < coveredAt + 1.0 - 1e-6) {
            // 0 marks "not yet set"; the first held sample fills it, and the later check above
            // 0.95 fails if none did.
            if (atCover == 0) atCover = s.alpha;
            EXPECT_TRUE(s.enabled) << "held covered for 1 s, at " << s.t;
            EXPECT_FLOAT_EQ(atCover, s.alpha) << "held covered for 1 s, at " << s.t;
        }
    }
    EXPECT_GT(atCover, 0.95f) << "the screen is as good as covered when OnComplete fires";
    EXPECT_LT(atCover, 1.0f) << "the cover phase is not snapped to opaque";

    const double hiddenAt = firstDisabledAt(samples);
    EXPECT_NEAR(2.0, hiddenAt, 0.08) << "0.5 s cover + 1 s hold + 0.5 s reveal";
    EXPECT_FALSE(samples.back().enabled);
    EXPECT_FLOAT_EQ(0.0f, samples.back().alpha);
    EXPECT_TRUE(rgbAsAuthored());
    EXPECT_EQ(0u, w->scheduler().taskCount()) << "the routine ended";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CoverHoldReveal, ::testing::Values(FADE::FadeIn, FADE::FadeOut, FADE::FadeInOut));

TEST_F(FaderTest, ACoverLeavesTheImageOpaqueAndALaterRevealStartsFromOpaque) {
    restHidden();
    fader.Fade(FADE::FadeOut, 0.5f, 0);
    auto cover = record(0.7);
    EXPECT_TRUE(img.enabled());
    EXPECT_FLOAT_EQ(1.0f, img.color.a) << "a cover ends exactly opaque";
    // This includes the first sample, so the cover must enable the image that restHidden()
    // disabled within one frame.
    EXPECT_EQ(-1, firstDisabledAt(cover)) << "the image stays enabled throughout a cover";

    fader.Fade(FADE::FadeIn, 0.5f, 0);
    auto reveal = record(0.7);
    EXPECT_FLOAT_EQ(1.0f, reveal.front().alpha) << "the reveal starts from opaque, no flash";
    EXPECT_FALSE(img.enabled());
    EXPECT_FLOAT_EQ(0.0f, img.color.a);
    EXPECT_NEAR(0.5, firstDisabledAt(reveal), 0.05);
    EXPECT_TRUE(rgbAsAuthored());
}

// One row per fade. The directions name the scene, not the cover: FadeIn takes the image's alpha
// from 1 to 0 and ends disabled, FadeOut takes it from 0 to 1 and leaves it enabled.
struct OneWayCase {
    const char* name;
    FADE dir;
    float duration;
    float from, to;
    bool enabledAtEnd;
};
void PrintTo(const OneWayCase& c, std::ostream* os) { *os << c.name; }

class OneWayFade : public FaderTest, public ::testing::WithParamInterface<OneWayCase> {};

TEST_P(OneWayFade, RunsFromOneEndToTheOtherOverItsDuration) {
    const OneWayCase& c = GetParam();
    img.color.a = 0.4f;  // overwritten at once: a fade starts from its own end
    fader.Fade(c.dir, c.duration, 0);
    const auto s = record(c.duration + 0.2);
    EXPECT_FLOAT_EQ(c.from, s.front().alpha);
    EXPECT_TRUE(s.front().enabled);
    // The first sample still shows the start value, so index i lies about i steps into the fade;
    // half the duration divided by the frame length therefore picks a sample near alpha 0.5.
    const Sample& middle = s[static_cast<size_t>(c.duration / 2 / kFrame)];
    EXPECT_NEAR((c.from + c.to) / 2, middle.alpha, 0.05);
    EXPECT_FLOAT_EQ(c.to, s.back().alpha);
    EXPECT_EQ(c.enabledAtEnd, s.back().enabled);
    // The end value is written once the whole duration has passed, not before.
    for (const Sample& x : s) {
        // The last frame is left out, since rounding may let the fade finish there.
        if (x.t >= c.duration - kFrame) break;
        EXPECT_NE(c.to, x.alpha) << "at " << x.t;
    }
    EXPECT_EQ(0u, covered.count()) << "only the two-way fade raises OnComplete";
}

// The last argument turns each row's name into part of the test name, which may hold only letters,
// digits and underscores, hence reveal_over_0_6s.
INSTANTIATE_TEST_SUITE_P(Table, OneWayFade,
                         ::testing::Values(OneWayCase{"reveal_over_1s", FADE::FadeIn, 1, 1, 0, false},
                                           OneWayCase{"cover_over_half_a_second", FADE::FadeOut, 0.5f, 0, 1, true},
                                           OneWayCase{"reveal_over_0_6s", FADE::FadeIn, 0.6f, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaderTest, TheStartDelayAndEveryStepCountScaledTimeSoAFrozenGameHoldsTheFade) {
    restHidden();
    // 1 s of delay, then 0.5 s of fade: 0.9 s is still in the delay, and 0.35 s more reaches 1.25
    // s, halfway through the fade.
    fader.Fade(FADE::FadeOut, 0.5f, 1);
    auto delay = record(0.9);
    EXPECT_FALSE(delay.back().enabled) << "nothing happens during the start delay";
    EXPECT_FLOAT_EQ(0.0f, delay.back().alpha);
    record(0.35);
    // The freeze must fall mid-fade; at 0 or 1 a standstill would prove nothing.
    ASSERT_GT(img.color.a, 0.2f);
    ASSERT_LT(img.color.a, 0.8f);

    w->time().setTimeScale(0);
    // The first frozen frame still shows the step the last running frame took.
    const auto frozen = record(3);
    for (const Sample& s : frozen) EXPECT_FLOAT_EQ(frozen.front().alpha, s.alpha) << "the fade stands still";
    w->time().setTimeScale(1);
    record(0.4);
    EXPECT_FLOAT_EQ(1.0f, img.color.a);
}

TEST_F(FaderTest, WithNoImageBothOperationsReturnAtOnceAndRaiseNothing) {
    // Only the fader's reference is cleared; the image still exists, so record() can go on
    // sampling it.
    fader.img = nullptr;
    fader.Fade(FADE::FadeOut, 0.5f, 0);
    fader.FadeInOut(FADE::FadeIn, 0.5f, 0);
    // Checked before a frame runs, so a routine that starts and then quits would be caught.
    EXPECT_EQ(0u, w->scheduler().taskCount());
    record(3);
    EXPECT_EQ(0u, covered.count());
}

// The image going away mid-fade ends the fade at the next frame it is written.
TEST_F(FaderTest, AnImageDestroyedMidFadeEndsTheFadeWithoutOnComplete) {
    restHidden();
    fader.FadeInOut(FADE::FadeIn, 0.5f, 0);
    fader.Fade(FADE::FadeOut, 0.5f, 0);
    record(0.25);
    w->destroy(screen);  // `img` dangles from here on: only the fader's Ref may be read
    // record() reads img, so run() advances the world here.
    w.run(3);
    EXPECT_EQ(0u, covered.count());
    EXPECT_EQ(0u, w->scheduler().taskCount()) << "both routines ended";
}

// A duration at or below 0 would make t run backwards for ever (or divide by zero);
// such a fade completes in one frame.
class DegenerateDuration : public FaderTest, public ::testing::WithParamInterface<float> {};

TEST_P(DegenerateDuration, CompletesInOneFrameInsteadOfNeverEnding) {
    restHidden();
    fader.Fade(FADE::FadeOut, GetParam(), 0);
    record(0.1);
    EXPECT_FLOAT_EQ(1.0f, img.color.a);
    EXPECT_TRUE(img.enabled());

    fader.FadeInOut(FADE::FadeIn, GetParam(), 0);
    // Cover and reveal shrink to a frame or so each, leaving the 1 s hold: hidden at about 1.05 s
    // instead of 2 s.
    const auto s = record(1.3);
    EXPECT_EQ(1u, covered.count());
    EXPECT_NEAR(1.05, firstDisabledAt(s), 0.06) << "only the 1 s hold is left";
    EXPECT_FLOAT_EQ(0.0f, img.color.a);
    EXPECT_EQ(0u, w->scheduler().taskCount());
}

// NaN needs its own row because every ordered comparison with it is false: a test such as duration
// <= 0 does not catch it.
INSTANTIATE_TEST_SUITE_P(Table, DegenerateDuration,
                         ::testing::Values(0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()));

// Several fades may write one image; the one started last writes last in every frame.
TEST_F(FaderTest, TwoFadesOnOneImageTheLaterStartedOneWinsEachFrame) {
    restOpaque();
    fader.Fade(FADE::FadeOut, 1, 0);
    // Start order decides the result: swapped, the cover would write last and alpha would rise to
    // 1.
    fader.Fade(FADE::FadeIn, 1, 0);
    const auto s = record(1.2);
    for (size_t i = 1; i < s.size() && s[i].enabled; ++i) {
        EXPECT_LE(s[i].alpha, s[i - 1].alpha) << "the reveal's alpha shows, at " << s[i].t;
    }
    EXPECT_FALSE(s.back().enabled) << "both end on the same frame and the reveal writes last";
    EXPECT_FLOAT_EQ(0.0f, s.back().alpha);
}

TEST_F(FaderTest, ListenersReplacedBeforeAFadeAreTheOnlyOnesCalled) {
    CallRecorder station(w.engine());
    fader.OnComplete.removeAllListeners();
    fader.OnComplete.addListener(station.listener());
    fader.FadeInOut(FADE::FadeIn, 0.5f, 0);
    // Longer than the 2 s a full cover, hold and reveal takes, so a second call would be counted
    // too.
    record(2.2);
    EXPECT_EQ(0u, covered.count());
    EXPECT_EQ(1u, station.count());
    EXPECT_EQ(0u, warningCount(w->log()));
}
