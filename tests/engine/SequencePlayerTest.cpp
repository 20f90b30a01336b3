/*
 * Checks how a sequence player moves through time and fires named keys, using a simulated world
 * stepped in frames of one sixteenth of a second. The fixture sets the player up on an inactive
 * object, attaches its listeners and then activates it; the listeners write into a shared name
 * list and stop counter that the tests compare. The tests cover the natural end, seeking, pausing,
 * stopping, replacing the asset, and bound calls that stop, pause or destroy the player from
 * inside a key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sequence/SequencePlayer.h"
#include "support/World.h"

using engine::SequenceAsset;
using engine::SequenceBinding;
using engine::SequenceKey;
using engine::SequencePlayer;
using testing_support::World;

namespace {

constexpr float kStep = 0.0625f;  // exact in binary, so times compare exactly

struct SequencePlayerTest : ::testing::Test {
    World w;
    std::vector<std::string> fired;
    int stoppedCount = 0;

    // Sixteen frames make one second, so a key at 0.25 is reached on frame 4 and the end of a
    // one-second sequence on frame 16.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w->step(kStep);
    }
    // One second; keys listed out of time order, two of them at the same time.
    static std::shared_ptr<SequenceAsset> intro() {
        // Each call makes a new asset, so a test can append keys to its own copy without changing
        // what another test plays.
        auto a = std::make_shared<SequenceAsset>();
        a->setName("Intro");
        a->duration = 1.0;
        a->keys = {{0.75, "c"}, {0.25, "a"}, {0.5, "b1"}, {0.5, "b2"}, {1.0, "end"}};
        return a;
    }
    // Leaves the player ready but not started unless playOnAwake is set. The reference is to a
    // component of a world object, so it must not be used once that object is destroyed.
    SequencePlayer& player(std::shared_ptr<SequenceAsset> asset, bool playOnAwake = false) {
        auto& o = w->createObject("director");
        // Inactive while it is set up, so that the asset, the flag and the listeners are in place
        // before activation can start playback.
        o.setActive(false);
        auto& p = o.addComponent<SequencePlayer>();
        p.asset = std::move(asset);
        p.playOnAwake = playOnAwake;
        p.keyReached.addListener([this](const std::string& name) { fired.push_back(name); });
        p.stopped.addListener([this] { ++stoppedCount; });
        o.setActive(true);
        return p;
    }
};

}  // namespace

TEST_F(SequencePlayerTest, EndsExactlyAtItsDurationAfterFiringEveryKeyOnceInTimeOrder) {
    SequencePlayer& p = player(intro(), true);
    ASSERT_TRUE(p.isPlaying());
    // 15 frames of 0.0625 reach 0.9375, one frame short of the end; the next one lands on 1.0,
    // where "end" fires and the stop is reported.
    step(15);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_DOUBLE_EQ(0.9375, p.time());
    EXPECT_EQ((std::vector<std::string>{"a", "b1", "b2", "c"}), fired);
    EXPECT_EQ(0, stoppedCount);

    step();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_DOUBLE_EQ(1.0, p.time());
    EXPECT_EQ((std::vector<std::string>{"a", "b1", "b2", "c", "end"}), fired);
    EXPECT_EQ(1, stoppedCount);

    step(20);
    EXPECT_EQ(5u, fired.size());
    EXPECT_EQ(1, stoppedCount);
}

TEST_F(SequencePlayerTest, SetTimeSkipsTheKeysBeforeItAndFiresTheRestAsTimeMovesOn) {
    struct Case {
        double setTo;
        std::vector<std::string> fired;
        double timeAfterSet;
    };
    const Case cases[] = {
        {0.3, {"b1", "b2", "c", "end"}, 0.3},
        {0.5, {"b1", "b2", "c", "end"}, 0.5},  // a key at exactly the new time still fires
        {0.6, {"c", "end"}, 0.6},
        {1.0, {"end"}, 1.0},                   // skipping to the end ends on the next frame
        {7.0, {"end"}, 1.0},                   // clamped to the duration
        {-2.0, {"a", "b1", "b2", "c", "end"}, 0.0},
    };
    for (const Case& c : cases) {
        fired.clear();
        stoppedCount = 0;
        SequencePlayer& p = player(intro());
        // Playing and then pausing gives a started run whose time stands still, so the effect of
        // setTime can be checked before a frame moves it.
        p.play();
        p.pause();
        p.setTime(c.setTo);
        EXPECT_DOUBLE_EQ(c.timeAfterSet, p.time()) << "set to " << c.setTo;
        step(3);
        EXPECT_TRUE(fired.empty()) << "nothing fires while paused, set to " << c.setTo;
        p.resume();
        // 20 frames cover the longest case, which needs 16 from time 0; starting at 0.3, the end
        // comes on the 12th.
        step(20);
        EXPECT_EQ(c.fired, fired) << "set to " << c.setTo;
        EXPECT_FALSE(p.isPlaying());
        EXPECT_EQ(1, stoppedCount) << "set to " << c.setTo;
        // The cases share one world and one list of fired names, so the player is removed before
        // the next case creates its own.
        w->destroy(p.sceneObject());
        step();
    }
}

TEST_F(SequencePlayerTest, PauseHoldsTheTimeAndTheKeysUntilResume) {
    SequencePlayer& p = player(intro());
    p.play();
    step(6);  // 0.375: past "a" only
    p.pause();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.isPaused());
    step(30);
    EXPECT_DOUBLE_EQ(0.375, p.time());
    EXPECT_EQ((std::vector<std::string>{"a"}), fired);
    EXPECT_EQ(0, stoppedCount);
    p.resume();
    step(2);
    EXPECT_DOUBLE_EQ(0.5, p.time());
    EXPECT_EQ((std::vector<std::string>{"a", "b1", "b2"}), fired);
}

TEST_F(SequencePlayerTest, PlayingAgainAfterTheEndStartsOverAndStopGoesBackToTheStart) {
    SequencePlayer& p = player(intro(), true);
    step(16);
    ASSERT_FALSE(p.isPlaying());
    fired.clear();
    p.play();
    // play() after a natural end rewinds at once, before a frame has passed.
    EXPECT_DOUBLE_EQ(0.0, p.time());
    step(4);
    EXPECT_EQ((std::vector<std::string>{"a"}), fired);
    p.stop();
    // The first stop came from reaching the end and the second from stop().
    EXPECT_EQ(2, stoppedCount);
    EXPECT_DOUBLE_EQ(0.0, p.time());
    p.stop();  // not running: nothing to end
    EXPECT_EQ(2, stoppedCount);
    p.play();
    step(4);
    EXPECT_EQ((std::vector<std::string>{"a", "a"}), fired);
}

TEST_F(SequencePlayerTest, BoundCallsRunForTheirKeyNameEachTimeItIsReached) {
    auto asset = intro();
    asset->keys.push_back({0.25, "a"});  // the same name twice at one time
    SequencePlayer& p = player(asset);
    int opened = 0, faded = 0;
    SequenceBinding open{"a", {}};
    open.calls.addListener([&] { ++opened; });
    SequenceBinding fade{"c", {}};
    fade.calls.addListener([&] { ++faded; });
    p.bindings = {open, fade};
    p.play();
    // 12 frames reach exactly 0.75, so "c" fires once, while both "a" keys at 0.25 have each run
    // the same binding.
    step(12);
    EXPECT_EQ(2, opened);
    EXPECT_EQ(1, faded);
}

TEST_F(SequencePlayerTest, AKeyWhoseCallsStopThePlayerEndsTheRunBeforeTheNextKey) {
    SequencePlayer& p = player(intro());
    SequenceBinding halt{"b1", {}};
    // Bound calls run before keyReached reports the same key, so stopping here also suppresses the
    // report of "b1".
    halt.calls.addListener([&] { p.stop(); });
    p.bindings = {halt};
    p.play();
    step(16);
    EXPECT_EQ((std::vector<std::string>{"a"}), fired);  // b1's own report and b2 never come
    EXPECT_FALSE(p.isPlaying());
    EXPECT_DOUBLE_EQ(0.0, p.time());
    EXPECT_EQ(1, stoppedCount);
}

TEST_F(SequencePlayerTest, AKeyWhoseCallsPauseThePlayerHoldsTheKeysAfterItUntilResume) {
    SequencePlayer& p = player(intro());
    SequenceBinding hold{"b1", {}};
    hold.calls.addListener([&] { p.pause(); });
    p.bindings = {hold};
    p.play();
    step(12);
    EXPECT_EQ((std::vector<std::string>{"a", "b1"}), fired);  // b2 at the same time waits
    // Without the pause 12 frames would reach 0.75; the time stays at the key that paused it.
    EXPECT_DOUBLE_EQ(0.5, p.time());
    p.resume();
    step();
    EXPECT_EQ((std::vector<std::string>{"a", "b1", "b2"}), fired);
}

TEST_F(SequencePlayerTest, AKeyWhoseCallsDestroyThePlayerStopsFiringAtOnce) {
    SequencePlayer& p = player(intro());
    SequenceBinding kill{"b1", {}};
    // The object goes away while its player is still firing keys. After this p is dangling, so the
    // checks below look only at the fixture's own records.
    kill.calls.addListener([&] { w->destroyImmediate(p.sceneObject()); });
    p.bindings = {kill};
    p.play();
    step(16);
    EXPECT_EQ((std::vector<std::string>{"a"}), fired);
    EXPECT_EQ(0, stoppedCount);
}

TEST_F(SequencePlayerTest, KeysOutsideTheSequenceAreReportedAndOneAfterTheEndNeverFires) {
    auto asset = intro();
    asset->keys.push_back({1.5, "late"});
    SequencePlayer& p = player(asset);
    p.play();
    EXPECT_TRUE(w->log().contains("\"late\""));
    EXPECT_TRUE(w->log().contains("\"Intro\""));
    // 40 frames are 2.5 seconds, well past the late key's 1.5, but the run has already ended at
    // 1.0.
    step(40);
    EXPECT_EQ(5u, fired.size());
    EXPECT_EQ("end", fired.back());
}

TEST_F(SequencePlayerTest, ReplacingTheAssetEndsTheRunAndWaitsForPlay) {
    SequencePlayer& p = player(intro(), true);
    // Two frames reach 0.125, before the first key at 0.25, so the list is still empty when the
    // asset changes.
    step(2);
    auto other = std::make_shared<SequenceAsset>();
    other->duration = 0.25;
    other->keys = {{0.125, "other"}};
    p.setAsset(other);
    EXPECT_EQ(1, stoppedCount);
    EXPECT_FALSE(p.isPlaying());
    step(4);
    EXPECT_TRUE(fired.empty());
    p.play();
    step(4);
    EXPECT_EQ((std::vector<std::string>{"other"}), fired);
    EXPECT_EQ(2, stoppedCount);
}
