/*
 * Checks that the HUD's music button keeps three things in step: the mixer level, the button's
 * sprite and the stored volume. One group counts presses from the state after the first frame. The
 * other rewrites the stored value, has the HUD read it again and uses the next press to reveal
 * which state it took.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "core/StoredKeys.h"
#include "support/HudRig.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Both levels equal 20 times the natural logarithm of the stored volume: 20 * ln(0.7) is about
// -7.1335 and 20 * ln(0.001) about -138.1551.
constexpr float kOnDb = -7.133499f;
constexpr float kOffDb = -138.1551f;

// There is no SetUp here, so each test has to run the first frame itself before it presses or
// reads anything.
struct HudMusic : ::testing::Test {
    World w;
    HudRig rig = buildHudRig(w.engine());
    UIManager& hud = *rig.hud;

    float stored() { return w->settings().getFloat(StoredKeys::Music); }
    float mixer() { return rig.sound.level("music"); }
    const engine::Sprite* button() { return rig.musicBtn->sprite.get(); }
};

}  // namespace

struct PressCase {
    int presses;
    bool on;
};
// The suite below has no name generator, so this text is what tells the rows apart in a failure.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.presses << " presses"; }

class HudMusicPresses : public HudMusic, public ::testing::WithParamInterface<PressCase> {};

// The sound manager seeds "Music" 0.7 on its first frame, so the HUD reads the music as on
// and then turns it off: every level starts silent, and the presses count from there.
TEST_P(HudMusicPresses, EachPressOfTheMusicButtonTogglesMixerSpriteAndStoredVolumeTogether) {
    const PressCase& c = GetParam();
    w.step();
    // With 3 presses the music goes from silent to on, off and on again, so odd counts end at 0.7
    // and even ones at 0.001.
    for (int i = 0; i < c.presses; ++i) hud.MusicClick();
    EXPECT_EQ(c.on ? kOnDb : kOffDb, mixer());
    EXPECT_EQ(c.on ? 0.7f : 0.001f, stored());
    EXPECT_EQ(c.on ? rig.musicOff.get() : rig.musicOn.get(), button()) << "the sprite shows what a tap will do";
    // The other mixer channels must stay at 0 dB, which shows that the button reaches the music
    // channel alone.
    for (const char* p : {"environment", "sfx", "train", "ui"}) EXPECT_FLOAT_EQ(0.0f, rig.sound.level(p)) << p;
}

INSTANTIATE_TEST_SUITE_P(Table, HudMusicPresses,
                         ::testing::Values(PressCase{0, false}, PressCase{1, true}, PressCase{2, false},
                                           PressCase{3, true}));

TEST_F(HudMusic, TwoPressesWhileTheMusicPlaysLeaveItPlayingAtSevenTenths) {
    w.step();
    // Turns the music on first, so the two presses start from a playing state, unlike the rows
    // above, which start silent.
    hud.OnMusic();
    hud.MusicClick();
    ASSERT_EQ(kOffDb, mixer());
    hud.MusicClick();
    EXPECT_EQ(0.7f, stored());
    EXPECT_EQ(kOnDb, mixer());
}

struct StartCase {
    const char* name;
    float stored;  // < 0: no stored value
    bool readAsOn;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class HudMusicOnStart : public HudMusic, public ::testing::WithParamInterface<StartCase> {};

TEST_P(HudMusicOnStart, ReadsTheMusicAsOnOnlyAboveTheOffLevel) {
    const StartCase& c = GetParam();
    w.step();
    // A negative value stands for a missing key. NaN is not below 0, so that row does store its
    // value.
    if (c.stored < 0) w->settings().deleteKey(StoredKeys::Music);
    else w->settings().setFloat(StoredKeys::Music, c.stored);

    // Called again by hand, because the first frame has already done its own reading and left its
    // own stored value.
    hud.SetMusicOnstart();
    EXPECT_EQ(c.readAsOn ? rig.musicOff.get() : rig.musicOn.get(), button());
    // The state it read decides what the next press does.
    hud.MusicClick();
    // The press inverts what was read: music taken as on is stored as 0.001, and music taken as
    // off comes back at 0.7, whatever value was there before.
    EXPECT_EQ(c.readAsOn ? 0.001f : 0.7f, stored());
}

// The rows 0.001 and 0.0011 pin the limit as strictly greater than the off level. NaN compares
// false with every number, so it reads as off.
INSTANTIATE_TEST_SUITE_P(Table, HudMusicOnStart,
                         ::testing::Values(StartCase{"absent", -1, false}, StartCase{"zero", 0, false},
                                           StartCase{"exactlyTheOffLevel", 0.001f, false},
                                           StartCase{"justAbove", 0.0011f, true}, StartCase{"default", 0.7f, true},
                                           StartCase{"nan", std::nanf(""), false}),
                         [](const auto& info) { return std::string(info.param.name); });
