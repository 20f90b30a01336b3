/*
 * Checks when a component's coroutines and delayed calls resume, in what order, and when they are
 * dropped. The test component's routines write to a log, and several hold a guard that counts live
 * coroutine frames, so a test can see both what ran and whether its frame was freed. A test starts
 * routines, advances the world in seconds or frames, then compares the log and the count.
 */
#include <gtest/gtest.h>

#include "support/World.h"

using namespace testing_support;
using engine::Component;
using engine::Routine;

namespace {

// Counts its own live coroutine frames so tests can tell a frame was freed.
struct FrameCounter {
    static inline int live = 0;
    FrameCounter() { ++live; }
    ~FrameCounter() { --live; }
};

class Waiter : public Component {
public:
    std::vector<std::string> log;

    Routine Scaled(double s, std::string tag) {
        // A local of the coroutine, so it is built when the body starts and destroyed with the
        // frame, whether the body finishes or is dropped while suspended.
        FrameCounter guard;
        log.push_back(tag + ".begin");
        co_await engine::WaitSeconds(s);
        log.push_back(tag + ".end");
    }
    Routine Real(double s, std::string tag) {
        FrameCounter guard;
        co_await engine::WaitRealSeconds(s);
        log.push_back(tag);
    }
    Routine Forever() {
        FrameCounter guard;
        for (;;) co_await engine::NextFrame();
    }
    // The pointer is read again at every check, so the flag must outlive the routine.
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child.begin");
        co_await engine::WaitSeconds(1);
        log.push_back("child.end");
    }
    Routine Parent() {
        log.push_back("parent.begin");
        co_await Child();
        log.push_back("parent.end");
    }
    Routine StopsItself() {
        FrameCounter guard;
        co_await engine::NextFrame();
        stopAllRoutines();
        log.push_back("after stop");  // runs on to the next wait, then ends
        co_await engine::NextFrame();
        log.push_back("never");
    }
};

struct RoutineTest : ::testing::Test {
    World w;
    engine::SceneObject& obj = w->createObject("waiter");
    Waiter& waiter = obj.addComponent<Waiter>();
    // The count is static and shared by the tests, so each starts from zero whatever the previous
    // one left.
    void SetUp() override { FrameCounter::live = 0; }
};

}  // namespace

TEST_F(RoutineTest, ARoutineRunsSynchronouslyToItsFirstWait) {
    waiter.startRoutine(waiter.Scaled(1, "a"));
    EXPECT_EQ((std::vector<std::string>{"a.begin"}), waiter.log);
}

struct ScaleCase {
    float timeScale;
    double realSeconds;
    bool ended;
};

class RoutineTimeScale : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineTimeScale, ScaledWaitsFollowTheTimeScale) {
    const ScaleCase c = GetParam();
    w->time().setTimeScale(c.timeScale);
    waiter.startRoutine(waiter.Scaled(1.0, "a"));
    w.run(c.realSeconds);
    // The begin entry is logged at the start, so a size of 2 means the wait has ended.
    EXPECT_EQ(c.ended, waiter.log.size() == 2) << "scale " << c.timeScale << " after " << c.realSeconds << " s";
}

// At scale 0.5 one scaled second takes two real ones, so 1.5 s is too short and 2.05 s is enough.
// At 0.00001, 60 real seconds advance scaled time by 0.0006 s.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{1, 0.9, false}, ScaleCase{1, 1.05, true},
                                           ScaleCase{0.5, 1.5, false}, ScaleCase{0.5, 2.05, true},
                                           ScaleCase{0.00001f, 60, false}, ScaleCase{0, 60, false}));

TEST_F(RoutineTest, RealTimeWaitsRunThroughAPause) {
    w->time().setTimeScale(0);
    waiter.startRoutine(waiter.Real(1.5, "resumed"));
    w.run(1.4);
    EXPECT_TRUE(waiter.log.empty());
    w.run(0.2);
    EXPECT_EQ((std::vector<std::string>{"resumed"}), waiter.log);
}

TEST_F(RoutineTest, RealDeltaIsClampedSoOneLongFrameCountsAsATenth) {
    waiter.startRoutine(waiter.Real(0.5, "r"));
    // The 5 s frame adds 0.1 s of real time, so the 0.5 s wait is still pending.
    w->step(5.0f);
    EXPECT_NEAR(0.1, w->time().realtimeSinceStartup(), 1e-6);
    EXPECT_TRUE(waiter.log.empty());
}

TEST_F(RoutineTest, DeactivatingTheOwnerEndsItsRoutinesButDisablingTheComponentDoesNot) {
    waiter.startRoutine(waiter.Scaled(1, "kept"));
    waiter.setEnabled(false);
    w.run(1.1);
    EXPECT_EQ(2u, waiter.log.size()) << "a disabled component's routine still runs";

    waiter.log.clear();
    waiter.startRoutine(waiter.Scaled(1, "dropped"));
    EXPECT_EQ(1, FrameCounter::live);
    obj.setActive(false);
    EXPECT_EQ(0, FrameCounter::live) << "the coroutine frame is freed at once";
    obj.setActive(true);
    w.run(2);
    // Reactivation does not bring the routine back: two seconds later its end entry is still
    // absent.
    EXPECT_EQ((std::vector<std::string>{"dropped.begin"}), waiter.log);
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesEveryFrame) {
    waiter.startRoutine(waiter.Forever());
    waiter.startRoutine(waiter.Scaled(100, "x"));
    waiter.startRoutine(waiter.Real(100, "y"));
    EXPECT_EQ(3, FrameCounter::live);
    w->destroy(obj);
    w.step();
    EXPECT_EQ(0, FrameCounter::live);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    auto a = waiter.startRoutine(waiter.Scaled(1, "a"));
    waiter.startRoutine(waiter.Scaled(1, "b"));
    waiter.stopRoutine(a);
    // Zero frames remain because a was stopped and b ran to its end.
    w.run(1.1);
    EXPECT_EQ((std::vector<std::string>{"a.begin", "b.begin", "b.end"}), waiter.log);
    EXPECT_EQ(0, FrameCounter::live);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    waiter.startRoutine(waiter.StopsItself());
    // The first step resumes the routine, which stops itself and still logs. The further steps
    // show that it never gets past its second wait.
    w.step(3);
    EXPECT_EQ((std::vector<std::string>{"after stop"}), waiter.log);
    EXPECT_EQ(0, FrameCounter::live);
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
    bool flag = true;
    waiter.startRoutine(waiter.Until(&flag));
    EXPECT_TRUE(waiter.log.empty()) << "even a true predicate waits for the next frame";
    w.step();
    EXPECT_EQ(1u, waiter.log.size());
}

TEST_F(RoutineTest, AwaitingANestedRoutineRunsItToItsEnd) {
    waiter.startRoutine(waiter.Parent());
    EXPECT_EQ((std::vector<std::string>{"parent.begin", "child.begin"}), waiter.log);
    w.run(1.1);
    EXPECT_EQ((std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.end"}), waiter.log);
}

TEST_F(RoutineTest, DueRoutinesResumeInTheOrderTheyFellDueThenStartOrder) {
    // The start order differs from the due order on purpose: 0.49 s comes before 0.5 s although it
    // started second, and the two equal waits keep their start order.
    waiter.startRoutine(waiter.Scaled(0.5, "late"));
    waiter.startRoutine(waiter.Scaled(0.49, "early"));
    waiter.startRoutine(waiter.Scaled(0.5, "late2"));
    waiter.log.clear();
    w.run(0.6);
    EXPECT_EQ((std::vector<std::string>{"early.end", "late.end", "late2.end"}), waiter.log);
}

TEST_F(RoutineTest, InvokeTwiceRunsTwiceAndNeverCancelsEarlierCalls) {
    int calls = 0;
    waiter.invoke([&] { ++calls; }, 0.5);
    waiter.invoke([&] { ++calls; }, 0.5);
    w.run(0.6);
    EXPECT_EQ(2, calls);
    waiter.invoke([&] { ++calls; }, 0.5);
    waiter.cancelInvokes();
    w.run(1);
    EXPECT_EQ(2, calls);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirOwner) {
    int calls = 0;
    waiter.invoke([&] { ++calls; }, 0.5);
    w->destroy(obj);
    w.run(1);
    EXPECT_EQ(0, calls);
}

TEST_F(RoutineTest, ManyRoutinesWaitingOnTheSameFrameAllResume) {
    for (int i = 0; i < 1000; ++i) waiter.startRoutine(waiter.Scaled(0.1, "r"));
    // Drops the begin entries, so the 1000 counted below are all ends.
    waiter.log.clear();
    w.run(0.2);
    EXPECT_EQ(1000u, waiter.log.size());
    EXPECT_EQ(0, FrameCounter::live);
}
