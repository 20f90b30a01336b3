/*
 * Runs the rain cycle on simulated time and checks what a player would see and hear: rain
 * strength, sound volume, window material, camera overlay and the train's raining flag. A spell
 * lasts 50 s in five stages, followed by 1 s of pause and a randomly drawn dry spell. Further
 * tests lay tunnels, camera switches, a second start, the raining sign and missing references over
 * that cycle. Times given to runTo() count from the rig's start, so most tests start the rain
 * before running any time.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/LogWarnings.h"
#include "support/WeatherRig.h"

using testing_support::WeatherRig;

namespace {

// A moment of a rain spell, counted from StartRain.
struct Moment {
    double at;
    // Name of the strength on show, or "none".
    const char* shown;
    float volume;
    // Goes false as the last fade begins, so at 52 s the sound is still at 0.25 although the rain
    // is over.
    bool raining;
};

// Each stage 10 s; fades of 6, 4, 4, 4, 5 and 4 s. Mid-fade moments check the line.
const Moment kSpell[] = {
    {3, "low", 0.25f, true},      {8, "low", 0.5f, true},      {12, "medium", 0.65f, true},
    {18, "medium", 0.8f, true},   {22, "high", 0.9f, true},    {28, "high", 1.0f, true},
    {32, "medium", 0.9f, true},   {38, "medium", 0.8f, true},  {42.5, "low", 0.65f, true},
    {48, "low", 0.5f, true},      {52, "none", 0.25f, false},  {58, "none", 0.0f, false},
};

}  // namespace

// The volumes follow straight lines. At 3 s the first fade is halfway from 0 to 0.5, giving 0.25;
// at 12 s, 2 s into a 4 s fade from 0.5 to 0.8, it is 0.65; at 42.5 s, halfway through the 5 s
// fade back from 0.8 to 0.5, it is 0.65 again.
TEST(RainCycle, ASpellGrowsToHeavyAndEasesOffWithTheSoundFadingAtEachStage) {
    WeatherRig r;
    r.rain->StartRain();
    EXPECT_TRUE(r.sound->isPlaying());
    for (const Moment& m : kSpell) {
        r.runTo(m.at);
        EXPECT_EQ(m.shown, r.shown()) << "at " << m.at << " s";
        EXPECT_NEAR(m.volume, r.sound->volume(), 0.02f) << "at " << m.at << " s";
        EXPECT_EQ(m.raining, r.train->isRaining) << "at " << m.at << " s";
        EXPECT_EQ(m.raining ? r.wet : r.clean, r.windowMaterial()) << "at " << m.at << " s";
        EXPECT_EQ(m.raining, r.overlayA->activeSelf()) << "at " << m.at << " s";
    }
    EXPECT_TRUE(r.sound->isPlaying()) << "the sound goes on at volume 0 while dry";
    EXPECT_EQ(0u, testing_support::warningCount(r.w->log()));
}

TEST(RainCycle, TheDrySpellIsAWholeNumberOfSecondsFromTwentyToFiftyNineAndRainFollowsIt) {
    // The dry spell is random, so several fixed seeds are tried, each repeatable.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::EngineOptions options = testing_support::World::defaultOptions();
        options.seed = seed;
        WeatherRig r(std::move(options));
        r.rain->StartRainWithDelay();
        const int dry = r.rain->drySpellSeconds();
        ASSERT_GE(dry, RainManager::kShortestDrySpell) << "seed " << seed;
        ASSERT_LE(dry, RainManager::kLongestDrySpell) << "seed " << seed;
        // Looking 0.1 s either side of the drawn second pins the start of the rain. With a draw of
        // 20, the rain starts at 20, ends at 70, the next draw comes at 71 and the next rain at 71
        // plus that draw.
        r.runTo(dry - 0.1);
        EXPECT_EQ("none", r.shown()) << "seed " << seed;
        r.runTo(dry + 0.1);
        EXPECT_EQ("low", r.shown()) << "seed " << seed;
        // The spell's 50 s, 1 s of pause, then a fresh dry spell is drawn.
        r.runTo(dry + 50.9);
        EXPECT_EQ("none", r.shown()) << "seed " << seed;
        // The old draw still stands just before the pause ends.
        EXPECT_EQ(dry, r.rain->drySpellSeconds()) << "seed " << seed;
        r.runTo(dry + 51.1);
        // Read only after the redraw at 51 s past the first start; earlier it would still be the
        // old length.
        const int next = r.rain->drySpellSeconds();
        r.runTo(dry + 51 + next - 0.1);
        EXPECT_EQ("none", r.shown()) << "seed " << seed;
        r.runTo(dry + 51 + next + 0.1);
        EXPECT_EQ("low", r.shown()) << "seed " << seed;
    }
}

TEST(RainCycle, DelaysAndFadesCountScaledTime) {
    WeatherRig r;
    r.rain->StartRain();
    r.runTo(1);
    // Taken 1 s into the first fade, while the volume is still moving, so a fade that ignored the
    // time scale would show.
    const float volume = r.sound->volume();
    r.w->time().setTimeScale(0);
    // If the delays ran on unscaled time, these 30 s would carry the cycle past several stage
    // changes.
    r.w.run(30);
    EXPECT_EQ("low", r.shown());
    EXPECT_FLOAT_EQ(volume, r.sound->volume());
    r.w->time().setTimeScale(1);
    // The 10 s change comes once scaled time gets there, so the pause has delayed the cycle and
    // not broken it.
    r.runTo(12);
    EXPECT_EQ("medium", r.shown());
}

TEST(RainCycle, ATunnelInHeavyRainLeftAfterTheStageChangedShowsTheNewStrength) {
    WeatherRig r;
    r.rain->StartRain();
    r.runTo(25);
    ASSERT_EQ("high", r.shown());
    r.rain->RainTunnelEffect();
    EXPECT_EQ("none", r.shown());
    EXPECT_EQ(r.clean, r.windowMaterial());
    EXPECT_FALSE(r.overlayA->activeSelf());
    // At 25 s the fade to full volume is over. By 35 s the next one has brought it down to 0.8, so
    // the two readings must differ.
    const float inside = r.sound->volume();

    r.runTo(35);  // HeavyToMed came at 30 s inside the tunnel
    EXPECT_EQ("none", r.shown()) << "stages only move the current rain inside a tunnel";
    EXPECT_EQ(r.medium, r.rain->rainNow());
    EXPECT_NE(inside, r.sound->volume()) << "the sound is not the tunnel's to touch";
    r.rain->RainNormalEffect();
    EXPECT_EQ("medium", r.shown());
    EXPECT_EQ(r.wet, r.windowMaterial());
    EXPECT_TRUE(r.overlayA->activeSelf());
    EXPECT_FALSE(r.rain->inTunnel());
}

TEST(RainCycle, RainThatSetsInInsideATunnelShowsOnlyOnTheWayOut) {
    WeatherRig r;
    r.rain->RainTunnelEffect();
    r.rain->StartRain();
    EXPECT_EQ("none", r.shown());
    // The window has had neither the wet nor the clean material yet, as the rain began inside the
    // tunnel.
    EXPECT_EQ(r.unset, r.windowMaterial());
    EXPECT_FALSE(r.overlayA->activeSelf());
    EXPECT_TRUE(r.train->isRaining);
    EXPECT_TRUE(r.sound->isPlaying());
    r.runTo(5);
    r.rain->RainNormalEffect();
    EXPECT_EQ("low", r.shown());
    EXPECT_EQ(r.wet, r.windowMaterial());
}

TEST(RainCycle, ATunnelWhileDryOnlyClearsTheFlagOnTheWayOut) {
    WeatherRig r;
    r.rain->RainTunnelEffect();
    EXPECT_TRUE(r.rain->inTunnel());
    // Switched off by hand so that leaving the tunnel would be caught if it turned the overlay on
    // without rain.
    r.overlayA->setActive(false);
    r.rain->RainNormalEffect();
    EXPECT_FALSE(r.rain->inTunnel());
    EXPECT_EQ("none", r.shown());
    EXPECT_EQ(r.unset, r.windowMaterial());
    EXPECT_FALSE(r.overlayA->activeSelf());
    EXPECT_FALSE(r.train->isRaining);
}

TEST(RainCycle, SwitchingCameraRigsShowsTheNewRigsOverlayOnlyWhileItRains) {
    const struct {
        bool raining;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        WeatherRig r;
        if (c.raining) {
            r.rain->StartRain();
            r.runTo(5);
            ASSERT_TRUE(r.overlayA->activeSelf());
        }
        // The rig's camera switch: hide the rig in use, show the other, make it current.
        r.camA->setActive(false);
        r.camB->setActive(true);
        // No time is run after the switch, so both overlays must already be right.
        r.game->CurrentCam.reset(r.camB);
        EXPECT_FALSE(r.overlayA->activeSelf()) << "raining " << c.raining;
        EXPECT_EQ(c.raining, r.overlayB->activeSelf()) << "raining " << c.raining;
    }
}

TEST(RainCycle, TheCycleSwitchesTheOverlayOfTheCameraInUse) {
    WeatherRig r;
    r.rain->StartRain();
    r.runTo(5);
    r.camA->setActive(false);
    r.camB->setActive(true);
    r.game->CurrentCam.reset(r.camB);
    // The spell ends at 50 s, after the switch. An overlay remembered from the start of the rain
    // would leave the second rig's one on.
    r.runTo(55);
    EXPECT_FALSE(r.overlayB->activeSelf()) << "the stop switches off the rig now in use";
}

// StartRainNow() does not cancel the waiting StartRainWithDelay(), so two chains run side by side.
// The sound's play position tells them apart: it grows steadily from the first play() and drops
// back to near zero when the delayed chain starts the rain again.
TEST(RainCycle, StartRainNowDuringADrySpellStartsASecondChainWhileTheFirstStillComes) {
    WeatherRig r;
    r.rain->StartRainWithDelay();
    const int dry = r.rain->drySpellSeconds();
    r.runTo(1);
    r.rain->StartRainNow();
    // The drawn length is cleared here, which is why the test keeps its own copy in dry.
    EXPECT_EQ(0, r.rain->drySpellSeconds());
    EXPECT_EQ("low", r.shown()) << "the rain comes at once";
    const double started = r.now();

    r.runTo(dry - 0.2);
    EXPECT_NEAR(r.now() - started, r.sound->time(), 0.1) << "one play() so far";
    r.runTo(dry + 0.2);
    // The first chain's StartRain restarted the sound and shows the light rain again.
    EXPECT_LT(r.sound->time(), 0.5);
    // Looks at the light rain alone, since the chain started at 1 s is by now in a later stage of
    // its own.
    EXPECT_TRUE(r.low->activeSelf());
    EXPECT_TRUE(r.train->isRaining);
}

namespace {
struct SignCase {
    const char* name;
    bool cinematic;
    // True when another sign is put up before the rain starts; the raining sign must then not
    // replace it.
    bool boardBusy;
    bool rainingSignShown;
};
class RainingSign : public ::testing::TestWithParam<SignCase> {};
}  // namespace

TEST_P(RainingSign, IsShownAtTheStartOfRainUnlessACinematicRunsOrAnotherSignIsUp) {
    const SignCase c = GetParam();
    WeatherRig r;
    r.game->isCinematicView = c.cinematic;
    if (c.boardBusy) r.signs->ShowSigh(static_cast<int>(TraficSignManager::TrafficSign::brakes));
    r.rain->StartRain();
    EXPECT_EQ(c.rainingSignShown, r.boardText->text == "sign 4");
    EXPECT_EQ(c.rainingSignShown, r.voice->clip() == r.rainingVoice && r.voice->isPlaying());
    // The board itself is up in either case, so the text and the voice clip decide whose sign it
    // is.
    EXPECT_EQ(c.boardBusy || c.rainingSignShown, r.board->activeSelf());
    EXPECT_TRUE(r.train->isRaining) << "the sign does not hold the rain";
}

INSTANTIATE_TEST_SUITE_P(Conditions, RainingSign,
                         ::testing::Values(SignCase{"BoardFree", false, false, true},
                                           SignCase{"DuringACinematic", true, false, false},
                                           SignCase{"AnotherSignIsUp", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RainCycle, MissingPiecesAreReportedOnceAndTheCycleRunsOn) {
    WeatherRig r;
    r.rain->rain_medium.reset();
    r.rain->rainAudioSource.reset();
    r.train->rainWindowMesh.reset();
    // Called by hand once the references are cleared, so that it meets the gaps.
    r.rain->start();
    r.rain->StartRain();
    r.runTo(25);
    EXPECT_EQ("high", r.shown()) << "the cycle goes on past the missing strength";
    // The dry spell is at most 59 s, so the second spell starts by 50 + 1 + 59 = 110 s and reaches
    // its medium stage by 120 s. The missing strength is therefore met twice and must still be
    // reported once.
    r.runTo(120);  // into the next spell
    size_t medium = 0, sound = 0, window = 0;
    for (const auto& line : r.w->log().lines()) {
        if (line.level != engine::LogLevel::Warning) continue;
        // Each comparison adds 0 or 1. The first needs the whole text; the other two match only
        // the beginning, so those messages may go on.
        medium += line.text == "RainManager on 'Weather' has no rain_medium";
        sound += line.text.find("RainManager on 'Weather' has no rainAudioSource") == 0;
        window += line.text.find("RainManager on 'Weather' finds no rainWindowMesh on the player's train 'Train'") == 0;
    }
    EXPECT_EQ(1u, medium);
    EXPECT_EQ(1u, sound);
    EXPECT_EQ(1u, window);
}
