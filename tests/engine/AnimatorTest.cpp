/*
 * Checks how an Animator changes states and tells its state behaviours, through direct plays,
 * triggers, disabling and states read from scene data. Recorders write enter and exit lines into
 * one journal per test, and comparing it checks the order of the calls as well as the calls
 * themselves. The figure starts inactive, so a test can add behaviours and defaults first and then
 * activate it. A state played while the animator is on is entered at once; one played while it is
 * off waits for the next enable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateBehaviour.h"
#include "support/JsonFieldReader.h"
#include "support/Recorder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Animator;

namespace {

// Writes "<label>.enter <state>" and "<label>.exit <state>" to the journal.
class StateRecorder : public engine::AnimatorStateBehaviour {
public:
    StateRecorder(std::shared_ptr<Journal> j, std::string label) : journal(std::move(j)), label(std::move(label)) {}
    void onStateEnter(Animator& a, const std::string& state) override {
        journal->push_back(label + ".enter " + state);
        // Skips the jump when the state being entered is already the target, so a recorder that
        // hears both states jumps once.
        if (!playOnEnter.empty() && state != playOnEnter) a.play(playOnEnter);
    }
    void onStateExit(Animator& a, const std::string& state) override {
        // Written before the hook acts, so the exit line precedes any lines that the hook's own
        // play() causes.
        journal->push_back(label + ".exit " + state);
        if (disableOnExit) a.setEnabled(false);
        if (!playOnExit.empty()) a.play(playOnExit);
    }
    std::shared_ptr<Journal> journal;
    std::string label;
    bool disableOnExit = false;
    std::string playOnExit;
    std::string playOnEnter;
};

struct AnimatorTest : ::testing::Test {
    World w;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Initialised from w, so it must stay declared after it.
    engine::SceneObject& figure = w->createObject("figure");
    Animator* animator = nullptr;

    AnimatorTest() {
        // Keeps the animator off during setup; otherwise a state could be entered before the
        // recorders are attached.
        figure.setActive(false);
        animator = &figure.addComponent<Animator>();
    }
    // With an empty list the recorder is attached to no particular state and hears all of them, as
    // "any" does in the first test.
    StateRecorder& behaviour(std::string label, std::vector<std::string> states) {
        auto& b = figure.addComponent<StateRecorder>(journal, std::move(label));
        for (auto& s : states) b.attachToState(s);
        return b;
    }
    // Hands over the lines written since the last call and clears them, so each comparison covers
    // one step of the test.
    Journal take() {
        Journal j = *journal;
        journal->clear();
        return j;
    }
};

TEST_F(AnimatorTest, SwitchingStatesTellsTheOldStatesBehavioursFirstThenTheNewOnes) {
    behaviour("idle", {"Idle"});
    behaviour("walk", {"Walk"});
    behaviour("any", {});
    figure.setActive(true);
    animator->play("Idle");
    EXPECT_EQ(take(), (Journal{"idle.enter Idle", "any.enter Idle"}));
    animator->play("Walk");
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(take(), (Journal{"idle.exit Idle", "any.exit Idle", "walk.enter Walk", "any.enter Walk"}));
    animator->play("Walk");
    EXPECT_TRUE(take().empty()) << "playing the current state again does not leave it";
}

TEST_F(AnimatorTest, DisablingOrDeactivatingLeavesTheStateAndEnablingEntersTheDefault) {
    behaviour("rec", {});
    figure.setActive(true);
    animator->play("Show");
    take();
    animator->setEnabled(false);
    EXPECT_EQ(take(), (Journal{"rec.exit Show"}));
    EXPECT_EQ(animator->currentStateName(), "");
    animator->setEnabled(true);
    EXPECT_TRUE(take().empty()) << "no default state set";

    animator->play("Show");
    take();
    figure.setActive(false);
    EXPECT_EQ(take(), (Journal{"rec.exit Show"}));
}

TEST_F(AnimatorTest, ABehaviourThatSwitchesTheAnimatorOffOnExitFreezesItWithoutEnteringTheNextState) {
    auto& hook = behaviour("hook", {"Pop"});
    hook.disableOnExit = true;
    behaviour("rest", {"Rest"});
    figure.setActive(true);
    animator->play("Pop");
    // Leaving Pop runs the hook, which disables the animator before Rest is entered, so the switch
    // has to be given up midway. Pop is also left just once, although both the switch and the
    // disabling would leave it.
    animator->play("Rest");
    EXPECT_EQ(take(), (Journal{"hook.enter Pop", "hook.exit Pop"}));
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(animator->currentStateName(), "");
}

TEST_F(AnimatorTest, AStatePlayedFromAnExitHookWinsOverTheOneBeingPlayed) {
    auto& hook = behaviour("hook", {"A"});
    hook.playOnExit = "C";
    behaviour("rec", {"B", "C"});
    figure.setActive(true);
    animator->play("A");
    // Playing B leaves A, whose hook plays C. C is entered and the outer switch to B is dropped,
    // so no line for B appears.
    animator->play("B");
    EXPECT_EQ(animator->currentStateName(), "C");
    EXPECT_EQ(take(), (Journal{"hook.enter A", "hook.exit A", "rec.enter C"}));
}

TEST_F(AnimatorTest, AStatePlayedFromAnEnterHookIsTheOnlyOneTheLaterBehavioursHearOf) {
    auto& jump = behaviour("jump", {"A"});
    jump.playOnEnter = "B";
    behaviour("rec", {});
    figure.setActive(true);
    // The jump recorder hears A first and plays B, which leaves A and enters B. By the time rec
    // has its turn A is over, so it gets neither an enter nor an exit for A.
    animator->play("A");
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_EQ(take(), (Journal{"jump.enter A", "jump.exit A", "rec.enter B"}));
    animator->play("C");
    EXPECT_EQ(take(), (Journal{"rec.exit B", "rec.enter C"})) << "every enter is paired with one exit";
}

TEST_F(AnimatorTest, StatesPlayedWhileOffWaitForTheNextEnableInsteadOfTheDefault) {
    animator->setDefaultState("Idle");
    behaviour("rec", {});
    // Inactive object: the state waits.
    animator->play("Fade");
    // A waiting state is not reported as the current one until activation enters it.
    EXPECT_EQ(animator->currentStateName(), "");
    figure.setActive(true);
    EXPECT_EQ(animator->currentStateName(), "Fade");
    EXPECT_EQ(take(), (Journal{"rec.enter Fade"}));
}

TEST_F(AnimatorTest, TriggersMappedToAStatePlayItAtOnceAndOthersStaySetUntilReset) {
    animator->mapTrigger("Open", "Opening");
    behaviour("rec", {});
    figure.setActive(true);
    animator->setTrigger("Open");
    EXPECT_EQ(animator->currentStateName(), "Opening");
    EXPECT_FALSE(animator->isTriggerSet("Open")) << "used up";
    // Wave is mapped to no state, so it stays set and leaves the current state alone.
    animator->setTrigger("Wave");
    EXPECT_TRUE(animator->isTriggerSet("Wave"));
    EXPECT_EQ(animator->currentStateName(), "Opening");
    animator->resetTrigger("Wave");
    EXPECT_FALSE(animator->isTriggerSet("Wave"));
}

TEST_F(AnimatorTest, ATriggerSetWhileOffPlaysItsStateOnEnableAfterTheDefault) {
    animator->setDefaultState("Closed");
    animator->mapTrigger("Open", "Opening");
    behaviour("rec", {});
    animator->setTrigger("Open");
    figure.setActive(true);
    EXPECT_EQ(animator->currentStateName(), "Opening");
    // Unlike a state played while off, a waiting trigger does not replace the default: Closed is
    // entered and left before Opening.
    EXPECT_EQ(take(), (Journal{"rec.enter Closed", "rec.exit Closed", "rec.enter Opening"}));
}

TEST_F(AnimatorTest, BoolsReadBackAndDefaultToFalse) {
    figure.setActive(true);
    EXPECT_FALSE(animator->getBool("BellPlaying"));
    animator->setBool("BellPlaying", true);
    EXPECT_TRUE(animator->getBool("BellPlaying"));
    animator->setBool("BellPlaying", false);
    EXPECT_FALSE(animator->getBool("BellPlaying"));
}

// States, triggers and their timing as scene data gives them.
struct AnimatorFromSceneData : AnimatorTest {
    engine::TypeInfo info;
    // Collects the fields and methods that Animator describes, so the tests below can reach them
    // by name as a scene loader would.
    AnimatorFromSceneData() {
        engine::Describe<Animator> d(info);
        Animator::describe(d);
    }
    // Writes one described field from JSON. A failed ASSERT returns from this helper only, so the
    // calling test carries on with the field unset.
    void set(const char* field, const nlohmann::json& value) {
        const auto* f = info.field(field);
        ASSERT_TRUE(f) << field;
        JsonFieldReader r(value);
        ASSERT_TRUE(f->read(*animator, r)) << (r.errors().empty() ? "" : r.errors()[0]);
    }
};

TEST_F(AnimatorFromSceneData, ATimedStateMovesOnAfterItsLengthScaledBySpeed) {
    set("states", nlohmann::json::parse(R"([{"name": "Pop", "length": 1, "next": "Idle"}, {"name": "Idle"}])"));
    set("defaultState", "Pop");
    set("speed", 2);
    behaviour("rec", {});
    figure.setActive(true);
    // A length of 1 at speed 2 lasts 0.5 seconds: still Pop at 0.45, already Idle at 0.55.
    w.run(0.45);
    EXPECT_EQ(animator->currentStateName(), "Pop");
    w.run(0.1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    w.run(10);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "a state without length holds";
    EXPECT_EQ(take(), (Journal{"rec.enter Pop", "rec.exit Pop", "rec.enter Idle"}));
}

TEST_F(AnimatorFromSceneData, WithAStateListUnknownNamesWarnAndChangeNothing) {
    set("states", nlohmann::json::parse(R"([{"name": "Idle"}, {"name": "Walk"}])"));
    set("triggers", nlohmann::json::parse(R"([{"trigger": "Go", "state": "Run"}])"));
    figure.setActive(true);
    animator->play("Walk");
    animator->play("Run");
    animator->setTrigger("Go");
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // One warning from play("Run") and one from the trigger that leads to Run.
    EXPECT_EQ(w->log().count("no state \"Run\""), 2u);
    EXPECT_TRUE(w->log().contains("figure"));
}

TEST_F(AnimatorFromSceneData, PlayIsBoundWithAStateNameFromEventLists) {
    const auto* play = info.method("Play");
    ASSERT_TRUE(play);
    nlohmann::json name = "Talking";
    JsonFieldReader arg(name);
    // Binding takes the argument from the reader and yields a call without a target; the animator
    // is passed in only when the call is made.
    auto call = play->bind(&arg.reader());
    ASSERT_TRUE(call);
    figure.setActive(true);
    call(*animator);
    EXPECT_EQ(animator->currentStateName(), "Talking");
}

}  // namespace
