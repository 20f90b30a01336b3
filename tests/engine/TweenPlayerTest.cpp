/*
 * Runs tween players in a test world by a counted number of frames and compares position, scale,
 * alpha and playing state with values worked out by hand. The fixture builds animations and
 * players; a test then starts them by id, steps the world and reads the result. Tween time moves
 * only with those steps, so the expected progress is frames / 16 / duration. The remaining tests
 * cover callbacks, destroyed targets, unknown ids and enabling. Cases looped inside one test share
 * a world, so some clean up after themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/World.h"

using engine::SceneObject;
using engine::TweenAnimation;
using engine::TweenEase;
using engine::TweenKind;
using engine::TweenLoop;
using engine::TweenPlayer;
using engine::Vector3;
using testing_support::World;

namespace {

// 1/16 s frames keep every tween time exact in binary, so values compare exactly.
constexpr float kTweenStep = 0.0625f;

struct TweenPlayerTest : ::testing::Test {
    World w;

    // Passes the frame length explicitly, so 16 frames make one second and step(4) is a quarter of
    // a one-second tween.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w->step(kTweenStep);
    }
    // Moves x from 0 to 1 over `duration` seconds, linear.
    static TweenAnimation move(std::string id, float duration = 1) {
        TweenAnimation a;
        a.id = std::move(id);
        a.kind = TweenKind::Move;
        a.from = {0, 0, 0};
        a.to = {1, 0, 0};
        a.duration = duration;
        return a;
    }
    // Goes from 1 to 3 on each axis, so the scale at progress t is 1 + 2t, and a start value of 1
    // looks the same as an untouched object.
    static TweenAnimation scale(std::string id, float duration = 1) {
        TweenAnimation a;
        a.id = std::move(id);
        a.kind = TweenKind::Scale;
        a.from = {1, 1, 1};
        a.to = {3, 3, 3};
        a.duration = duration;
        return a;
    }
    // The list is filled after the component is already on an active object, so a test about
    // starting on enable has to build its player by hand. The world owns the object; the reference
    // is good until that object is destroyed.
    TweenPlayer& player(const std::string& name, std::vector<TweenAnimation> animations) {
        auto& o = w->createObject(name);
        auto& p = o.addComponent<TweenPlayer>();
        p.animations = std::move(animations);
        return p;
    }
    static float x(TweenPlayer& p) { return p.sceneObject().transform().localPosition().x; }
    static float scaleX(TweenPlayer& p) { return p.sceneObject().transform().localScale().x; }
};

}  // namespace

TEST_F(TweenPlayerTest, PausingAnIdEverywherePausesThatIdOnEveryPlayerAndLeavesOtherIdsRunning) {
    TweenPlayer& a = player("avatar", {move("1"), scale("2")});
    TweenPlayer& b = player("opponent", {move("1"), scale("2")});
    TweenPlayer& hidden = player("hidden", {move("1")});
    // Two frames long, so it is over well before the four frames stepped below.
    TweenPlayer& finished = player("finished", {move("1", 0.125f)});
    for (TweenPlayer* p : {&a, &b}) {
        p->play("1");
        p->play("2");
    }
    hidden.play("1");
    finished.play("1");
    step(4);
    hidden.sceneObject().setActive(false);

    // Called on one player only; the other players have to be reached through it.
    a.pauseEverywhere("1");
    step(4);

    for (TweenPlayer* p : {&a, &b}) {
        EXPECT_FALSE(p->isPlaying("1"));
        EXPECT_FLOAT_EQ(0.25f, x(*p)) << p->sceneObject().name();
        EXPECT_TRUE(p->isPlaying("2"));
        EXPECT_FLOAT_EQ(1 + 2 * 0.5f, scaleX(*p)) << p->sceneObject().name();
    }
    // A player on an inactive object is frozen, not finished: it is paused as well.
    EXPECT_FALSE(hidden.isPlaying("1"));
    hidden.sceneObject().setActive(true);
    // Had the pause missed the inactive player, these two frames would carry x on from 0.25 to
    // 0.375.
    step(2);
    EXPECT_FLOAT_EQ(0.25f, x(hidden));
    // Only running animations are paused: a finished one plays again from its start.
    finished.play("1");
    // No frame is stepped in between: play itself has to write the start value over the old end
    // value of 1.
    EXPECT_FLOAT_EQ(0.0f, x(finished));
    EXPECT_TRUE(finished.isPlaying("1"));
}

TEST_F(TweenPlayerTest, PlayResumesAPausedAnimationAndLeavesARunningOneAlone) {
    TweenPlayer& p = player("p", {move("0")});
    p.play("0");
    step(4);
    p.play("0");  // running: no jump back
    // Four frames plus two give 6/16 = 0.375; a second play that started over would show 0.125.
    step(2);
    EXPECT_FLOAT_EQ(0.375f, x(p));
    p.pause("0");
    step(3);
    EXPECT_FLOAT_EQ(0.375f, x(p));
    p.play("0");
    // The three paused frames do not count: 6 + 2 = 8 frames, hence 0.5.
    step(2);
    EXPECT_FLOAT_EQ(0.5f, x(p));
}

TEST_F(TweenPlayerTest, RestartGoesBackToTheStartWhateverTheAnimationWasDoing) {
    enum class Before { Running, Paused, Finished, NeverPlayed };
    for (Before before : {Before::Running, Before::Paused, Before::Finished, Before::NeverPlayed}) {
        TweenPlayer& p = player("p", {move("0", 0.5f)});
        // Neither the start nor the end of the move, so the never-played case shows that restart
        // really writes the start value.
        p.sceneObject().transform().setLocalPosition({7, 0, 0});
        if (before != Before::NeverPlayed) {
            p.play("0");
            // The move lasts 8 frames: 10 run past its end, while 3 stop on the way at 0.375.
            step(before == Before::Finished ? 10 : 3);
        }
        if (before == Before::Paused) p.pause("0");

        p.restart("0");
        EXPECT_FLOAT_EQ(0.0f, x(p)) << "restart shows the start at once, case " << static_cast<int>(before);
        EXPECT_TRUE(p.isPlaying("0"));
        step(2);
        EXPECT_FLOAT_EQ(0.25f, x(p)) << "case " << static_cast<int>(before);
    }
}

TEST_F(TweenPlayerTest, AnAnimationThatStartsFromTheCurrentValueRestartsFromTheValueItFirstTook) {
    TweenAnimation a = move("0", 0.5f);
    // The start is read from the object, so the zero `from` set by move() plays no part here.
    a.fromCurrent = true;
    TweenPlayer& p = player("p", {a});
    p.sceneObject().transform().setLocalPosition({-1, 0, 0});
    p.play("0");
    step(4);
    EXPECT_FLOAT_EQ(0.0f, x(p));  // halfway from -1 to 1
    // The object now stands at 0. Reading the current value again would start there, so the first
    // value taken, -1, has to be remembered.
    p.restart("0");
    EXPECT_FLOAT_EQ(-1.0f, x(p));
}

TEST_F(TweenPlayerTest, ADelayHoldsTheStartValueBeforeMovingAndRestartWaitsItOutAgain) {
    TweenAnimation a = move("0", 0.5f);
    // Four frames of waiting come before the eight frames of movement, so a full run takes twelve.
    a.delay = 0.25f;
    TweenPlayer& p = player("p", {a});
    p.sceneObject().transform().setLocalPosition({5, 0, 0});
    p.play("0");
    // The start value shows as soon as play is called, replacing the 5, and not only when the
    // delay is over.
    EXPECT_FLOAT_EQ(0.0f, x(p));
    step(4);
    EXPECT_FLOAT_EQ(0.0f, x(p));
    EXPECT_TRUE(p.isPlaying("0"));  // waiting counts as playing
    step(4);
    EXPECT_FLOAT_EQ(0.5f, x(p));
    p.restart("0");
    step(4);
    EXPECT_FLOAT_EQ(0.0f, x(p));
    step(8);
    EXPECT_FLOAT_EQ(1.0f, x(p));
    EXPECT_FALSE(p.isPlaying("0"));
}

TEST_F(TweenPlayerTest, LoopModesRepeatOrMirrorTheirCyclesAndFiniteLoopsEndOnTheirLastCycle) {
    struct Case {
        TweenLoop loop;
        int loops;
        int frames;  // of 1/16 s; one cycle is 8 frames
        float x;
        bool playing;
    };
    // At a cycle boundary the outcome depends on whether another cycle follows: an endless Loop at
    // frame 16 already shows the start, 0, while a Loop of 3 at frame 24 stays on its end, 1.
    // PingPong at frame 10 is 2 of 8 frames into the way back, so 1 - 0.25 = 0.75.
    const Case cases[] = {
        {TweenLoop::None, -1, 4, 0.5f, true},
        {TweenLoop::None, -1, 8, 1.0f, false},
        {TweenLoop::None, 5, 12, 1.0f, false},       // loops only count when looping
        {TweenLoop::Loop, -1, 12, 0.5f, true},        // second cycle starts from `from`
        {TweenLoop::Loop, -1, 16, 0.0f, true},
        {TweenLoop::Loop, 3, 20, 0.5f, true},
        {TweenLoop::Loop, 3, 24, 1.0f, false},
        {TweenLoop::Loop, 0, 8, 1.0f, false},        // 0 counts as one cycle
        {TweenLoop::PingPong, -1, 10, 0.75f, true},   // on the way back
        {TweenLoop::PingPong, -1, 16, 0.0f, true},
        {TweenLoop::PingPong, -1, 20, 0.5f, true},    // out again
        {TweenLoop::PingPong, 2, 16, 0.0f, false},    // ends back at the start
        {TweenLoop::PingPong, 3, 40, 1.0f, false},
    };
    for (const Case& c : cases) {
        TweenAnimation a = move("0", 0.5f);
        a.loop = c.loop;
        a.loops = c.loops;
        int completions = 0;
        // Added before the animation is copied into the player, so the copy must carry its
        // listeners along.
        a.onComplete.addListener([&] { ++completions; });
        TweenPlayer& p = player("p", {a});
        p.play("0");
        step(c.frames);
        std::string label = "loop " + std::to_string(static_cast<int>(c.loop)) + " x" + std::to_string(c.loops) + " after " +
                            std::to_string(c.frames) + " frames";
        EXPECT_FLOAT_EQ(c.x, x(p)) << label;
        EXPECT_EQ(c.playing, p.isPlaying("0")) << label;
        // Enough for every finite case to finish, as the longest runs 24 frames, and to reveal a
        // completion that fires twice.
        step(20);
        // A negative count alone is not endless: with TweenLoop::None the animation still
        // completes once.
        const bool endless = c.loop != TweenLoop::None && c.loops < 0;
        EXPECT_EQ(endless ? 0 : 1, completions) << label << ": completes once, endless loops never";
        // An endless loop would otherwise keep running through the later cases, and the listener
        // refers to a counter that ends with this iteration.
        w->destroy(p.sceneObject());
        step();
    }
}

TEST_F(TweenPlayerTest, ScaledAnimationsFollowTheTimeScaleAndUnscaledOnesRunThroughPauses) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        float x;  // after 4 frames of a 1-second move
    };
    const Case cases[] = {
        {false, 1.0f, 0.25f}, {false, 0.5f, 0.125f}, {false, 0.0f, 0.0f}, {true, 0.0f, 0.25f}, {true, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        TweenAnimation a = move("0");
        a.ignoreTimeScale = c.ignoreTimeScale;
        TweenPlayer& p = player("p", {a});
        // The scale belongs to the shared world and outlives a case, so each case sets its own.
        // Four frames are 0.25 s; at scale 0.5 a scaled move gets only 0.125 s of them.
        w->time().setTimeScale(c.timeScale);
        p.play("0");
        step(4);
        EXPECT_FLOAT_EQ(c.x, x(p)) << "unscaled " << c.ignoreTimeScale << " scale " << c.timeScale;
        w->destroy(p.sceneObject());
        step();
    }
}

TEST_F(TweenPlayerTest, EachKindDrivesItsOwnValueThroughItsEase) {
    TweenAnimation rotate;
    rotate.id = "spin";
    rotate.kind = TweenKind::Rotate;
    rotate.from = {0, 0, 0};
    // 0 and 360 degrees are the same orientation, so the half turn seen midway shows that the
    // angles are interpolated, not the two end orientations.
    rotate.to = {0, 360, 0};
    rotate.duration = 1;
    TweenAnimation fade;
    fade.id = "fade";
    fade.kind = TweenKind::Fade;
    fade.fromAlpha = 0;
    fade.toAlpha = 1;
    fade.duration = 1;
    fade.ease = TweenEase::InQuad;
    TweenPlayer& p = player("p", {move("move"), scale("grow"), rotate, fade});
    // A value off the fade's path, so the 0.25 read later must have been written by the fade:
    // progress 0.5 squared.
    p.alpha = 0.8f;
    p.playAll();
    step(8);
    const auto& t = p.sceneObject().transform();
    EXPECT_FLOAT_EQ(0.5f, t.localPosition().x);
    EXPECT_FLOAT_EQ(2.0f, t.localScale().y);
    EXPECT_NEAR(0.0f, Vector3::distance(Vector3::back(), t.forward()), 1e-4f);  // half a turn
    EXPECT_FLOAT_EQ(0.25f, p.alpha);                                           // InQuad at one half
    step(8);
    EXPECT_FLOAT_EQ(1.0f, p.alpha);
}

TEST_F(TweenPlayerTest, AFadeDrivesTheCanvasGroupFirstThenTheImageColourThenThePlayersOwnAlpha) {
    TweenAnimation fade;
    fade.id = "0";
    fade.kind = TweenKind::Fade;
    fade.fromAlpha = 1;
    fade.toAlpha = 0;
    fade.duration = 0.5f;

    TweenPlayer& both = player("both", {fade});
    auto& group = both.sceneObject().addComponent<engine::CanvasGroup>();
    auto& bothImage = both.sceneObject().addComponent<engine::Image>();
    TweenPlayer& pictured = player("pictured", {fade});
    auto& image = pictured.sceneObject().addComponent<engine::Image>();
    // Distinct channels make it visible if the fade overwrites more than the alpha.
    image.color = {0.2f, 0.4f, 0.6f, 1};
    TweenPlayer& bare = player("bare", {fade});
    for (TweenPlayer* p : {&both, &pictured, &bare}) p->play("0");
    step(4);

    EXPECT_FLOAT_EQ(0.5f, group.alpha());
    EXPECT_FLOAT_EQ(1.0f, bothImage.color.a) << "the group carries the fade, not the image below it";
    EXPECT_FLOAT_EQ(1.0f, both.alpha);
    EXPECT_FLOAT_EQ(0.5f, image.color.a);
    EXPECT_FLOAT_EQ(0.4f, image.color.g) << "only the alpha fades";
    EXPECT_FLOAT_EQ(0.5f, bare.alpha);
}

TEST_F(TweenPlayerTest, AnAnimationOfAnotherObjectStopsTouchingItOnceItIsDestroyed) {
    auto& other = w->createObject("other");
    TweenAnimation a = move("0");
    // The player sits on one object and moves another, so its own x has to stay at 0.
    a.target = &other;
    TweenPlayer& p = player("p", {a});
    p.play("0");
    step(4);
    EXPECT_FLOAT_EQ(0.25f, other.transform().localPosition().x);
    EXPECT_FLOAT_EQ(0.0f, x(p));
    w->destroy(other);
    step(20);  // would touch freed memory if it kept the target
    EXPECT_FALSE(p.isPlaying("0"));
}

TEST_F(TweenPlayerTest, ACompletionThatRestartsItsOwnAnimationStartsItOverOnce) {
    TweenPlayer& p = player("p", {move("0", 0.25f)});
    int completions = 0;
    // Attached to the player's own copy, once the player exists, because the callback needs it.
    p.animations[0].onComplete.addListener([&] {
        ++completions;
        // Without this condition each completion would start the animation again and it would
        // never end.
        if (completions == 1) p.restart("0");
    });
    p.play("0");
    step(4);
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(p.isPlaying("0"));
    // Frame 4 ends the first run, yet x is 0 and not 1: the restart made inside the callback must
    // not be undone by the rest of the completion.
    EXPECT_FLOAT_EQ(0.0f, x(p));
    step(4);
    EXPECT_EQ(2, completions);
    EXPECT_FLOAT_EQ(1.0f, x(p));
}

TEST_F(TweenPlayerTest, ACompletionThatDeactivatesThePlayerLeavesItsOtherAnimationsWhereTheyWere) {
    TweenPlayer& p = player("p", {move("0", 0.25f), scale("1", 0.25f)});
    p.animations[0].onComplete.addListener([&] { p.sceneObject().setActive(false); });
    int second = 0;
    p.animations[1].onComplete.addListener([&] { ++second; });
    p.playAll();
    step(4);
    EXPECT_EQ(0, second);
    // Both animations last 4 frames. The first one's completion on frame 4 switches the object off
    // before the second has advanced, leaving it at 3/4, a scale of 2.5.
    EXPECT_FLOAT_EQ(1 + 2 * 0.75f, scaleX(p));
    p.sceneObject().setActive(true);
    // One frame is all the second animation still needs, so it completes here and only once.
    step();
    EXPECT_EQ(1, second);
    EXPECT_FLOAT_EQ(3.0f, scaleX(p));
}

TEST_F(TweenPlayerTest, AnUnknownIdIsReportedWithTheObjectAndTheId) {
    TweenPlayer& p = player("avatar", {move("0")});
    // An id that is not in the list is logged and starts nothing else.
    p.restart("7");
    EXPECT_TRUE(w->log().contains("\"avatar\""));
    EXPECT_TRUE(w->log().contains("\"7\""));
    EXPECT_FALSE(p.isPlaying("0"));
}

TEST_F(TweenPlayerTest, AutoPlayAnimationsStartEachTimeThePlayerIsEnabled) {
    TweenAnimation a = move("0", 0.5f);
    a.autoPlay = true;
    auto& o = w->createObject("p");
    // Inactive while the list is filled, so that the player is first enabled with its animations
    // in place.
    o.setActive(false);
    auto& p = o.addComponent<TweenPlayer>();
    p.animations = {a, move("manual")};
    o.setActive(true);
    EXPECT_TRUE(p.isPlaying("0"));
    EXPECT_FALSE(p.isPlaying("manual"));
    step(8);
    EXPECT_FALSE(p.isPlaying("0"));
    // The animation has finished by now; enabling the component again plays it from the start and
    // puts x back to 0 before any frame runs.
    p.setEnabled(false);
    p.setEnabled(true);
    EXPECT_TRUE(p.isPlaying("0"));
    EXPECT_FLOAT_EQ(0.0f, x(p));
}
