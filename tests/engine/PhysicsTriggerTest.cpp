/*
 * Checks which collider pairs raise trigger callbacks, in what order enter, stay and exit arrive,
 * and what ends a pair. Components on the scene objects append lines to a journal shared through
 * the fixture; a test changes the world, calls step and compares what take() hands back. Since
 * take() also empties the journal, a step whose output does not matter has to be followed by one,
 * or its lines land in the next comparison. The parameterised suites run one body over a table of
 * cases. The broad phase suite keeps a set of overlapping pairs instead of a journal and compares
 * it with a test of every pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "support/Recorder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Body;
using engine::Collider;
using engine::Component;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Writes "<label>.<phase>:<other object's name>" for every trigger callback.
class Witness : public Component {
public:
    Witness(std::shared_ptr<Journal> j, std::string label) : journal_(std::move(j)), label_(std::move(label)) {}
    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }

private:
    void note(const char* phase, Collider& other) {
        journal_->push_back(label_ + "." + phase + ":" + other.sceneObject().name());
    }
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

struct Triggers : ::testing::Test {
    World w;
    // Declared after the world, so the fixture lets go of it first. Components such as Witness
    // hold their own shared_ptr, which keeps the journal alive for callbacks that still run while
    // the world closes.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // Sizes are full edge lengths, not half extents: a {2, 2, 2} box at the origin spans -1 to 1
    // on each axis.
    Collider& addBox(SceneObject& o, const Vector3& size, bool trigger) {
        auto& c = o.addComponent<Collider>();
        c.setSize(size);
        c.isTrigger = trigger;
        return c;
    }
    // Stays are left out unless asked for, so tests that step several frames can list enters and
    // exits alone without a line for each frame of overlap.
    Recorder& record(SceneObject& o, const std::string& label, bool stays = false) {
        auto& r = o.addComponent<Recorder>(journal, label);
        r.recordUpdates = false;
        r.recordStays = stays;
        return r;
    }
    // A static trigger volume with a recorder.
    SceneObject& zone(const std::string& name, const Vector3& at, const Vector3& size = {2, 2, 2}, bool stays = false) {
        auto& o = w->createObject(name);
        o.transform().setPosition(at);
        addBox(o, size, true);
        record(o, name, stays);
        return o;
    }
    // A moving solid with its own Body and a recorder.
    SceneObject& mover(const std::string& name, const Vector3& at, const Vector3& size = {1, 1, 1}, bool stays = false) {
        auto& o = w->createObject(name);
        o.transform().setPosition(at);
        o.addComponent<Body>();
        addBox(o, size, false);
        record(o, name, stays);
        return o;
    }
    // The journal since the last take, without awake, onEnable and start: these tests
    // are about trigger callbacks and what ends them.
    Journal take() {
        Journal j;
        for (const std::string& line : *journal) {
            // Splits at the first dot, so "zone.enter" gives "enter" and a label must not contain
            // a dot itself. A line without a dot is compared whole, because npos + 1 wraps to 0.
            // onDisable and onDestroy pass the filter, as the tests check their order against the
            // exits.
            const std::string what = line.substr(line.find('.') + 1);
            if (what != "awake" && what != "onEnable" && what != "start") j.push_back(line);
        }
        // Empties the vector in place: the components write to this same journal, so giving the
        // fixture a new one would cut them off.
        journal->clear();
        return j;
    }
};

}  // namespace

TEST_F(Triggers, ABodyMovingThroughATriggerEntersStaysWhileInsideAndExitsOnce) {
    zone("zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& train = mover("train", {-3, 0, 0}, {1, 1, 1}, true);
    take();
    struct Frame {
        float x;
        Journal expected;
    };
    // The zone reaches from -1 to 1 and the train is 1 wide, so they overlap while |x| is at most
    // 1.5. At -1.2 the train covers -1.7 to -0.7 and is in; at 3 it covers 2.5 to 3.5 and is out.
    // The second frame at 3 shows that the exit is not repeated. Within a pair the zone hears
    // first because it was created first.
    const std::vector<Frame> frames = {
        {-3.0f, {}},
        {-1.2f, {"zone.enter", "train.enter"}},
        {0.0f, {"zone.stay", "train.stay"}},
        {1.2f, {"zone.stay", "train.stay"}},
        {3.0f, {"zone.exit", "train.exit"}},
        {3.0f, {}},
        {-1.2f, {"zone.enter", "train.enter"}},  // and a second passage starts afresh
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        train.transform().setPosition({frames[i].x, 0, 0});
        w.step();
        EXPECT_EQ(frames[i].expected, take()) << "frame " << i << " at x=" << frames[i].x;
    }
}

// The overlap test is inclusive: the zone ends at 1 and the train starts at 1.5 - 0.5 = 1. These
// values are exact in binary floating point, so rounding does not decide the result.
TEST_F(Triggers, BoxesThatOnlyTouchCountAsOverlapping) {
    zone("zone", {0, 0, 0}, {2, 2, 2});
    mover("train", {1.5f, 0, 0});  // faces meet at x = 1
    take();
    w.step();
    EXPECT_EQ((Journal{"zone.enter", "train.enter"}), take());
}

// A callback goes to both colliders' objects and also to the object holding the Body above a child
// collider. The argument is the collider on the other side, so the station is told "loco" or
// "wagon", never "train", while the train hears "station" once for each of its two cars.
TEST_F(Triggers, ABodyOnTheRootHearsEachOfItsCollidersPairsOnceAndEveryCallbackNamesTheOther) {
    auto& station = w->createObject("station");
    addBox(station, {10, 2, 2}, true);
    station.addComponent<Witness>(journal, "station");
    auto& train = w->createObject("train");
    train.addComponent<Body>();
    train.addComponent<Witness>(journal, "train");
    auto& loco = w->createObject("loco", &train);
    loco.transform().setLocalPosition({-2, 0, 0});
    addBox(loco, {1, 1, 1}, false);
    loco.addComponent<Witness>(journal, "loco");
    auto& wagon = w->createObject("wagon", &train);
    wagon.transform().setLocalPosition({2, 0, 0});
    addBox(wagon, {1, 1, 1}, true);  // overlaps nothing of its own train: one body
    wagon.addComponent<Witness>(journal, "wagon");
    // The station is 2 deep in z, so 20 keeps both cars clear of it and the first step has to be
    // silent.
    train.transform().setPosition({0, 0, 20});
    w.step();
    ASSERT_TRUE(take().empty());

    train.transform().setPosition({0, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"station.enter:loco", "loco.enter:station", "train.enter:station",  //
                       "station.enter:wagon", "wagon.enter:station", "train.enter:station"}),
              take());
    w.step();
    // Two pairs with three hearers each: the station, the car and the train's root. Witness has no
    // switch for stays, so all six lines arrive.
    EXPECT_EQ(6u, take().size()) << "one stay per side and pair";
    train.transform().setPosition({0, 0, 20});
    w.step();
    EXPECT_EQ((Journal{"station.exit:loco", "loco.exit:station", "train.exit:station",  //
                       "station.exit:wagon", "wagon.exit:station", "train.exit:station"}),
              take());
}

TEST_F(Triggers, LeavingOneTriggerIsReportedBeforeEnteringTheNextInTheSameFrame) {
    zone("next", {10, 0, 0});  // registered first, so by pair order alone it would go first
    zone("previous", {0, 0, 0});
    auto& train = mover("train", {0, 0, 0});
    w.step();
    take();
    // One jump of 10 ends the overlap with "previous" (-1 to 1) and starts the one with "next" (9
    // to 11) in the same pass. Code that hands over from one trigger to another can therefore
    // clear its state on exit and set it on enter.
    train.transform().setPosition({10, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"previous.exit", "train.exit", "next.enter", "train.enter"}), take());
}

// --- the pair ends when either side goes away --------------------------------------------

namespace {

// One way of ending an overlap. The act runs between two steps, after both sides have already
// heard their enter.
struct EndCase {
    const char* name;
    std::function<void(Triggers&, SceneObject& zone, SceneObject& train)> act;
    Journal expected;  // over the two frames after the act
};

struct PairEnds : Triggers, ::testing::WithParamInterface<EndCase> {};

// gtest finds this by argument-dependent lookup and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// The first step sets up the pair and the assertion proves it, so a missing exit later cannot be
// blamed on an overlap that never began. Two steps follow the act because a second exit would only
// show in the later frame. The contact count shows that the pair is really dropped and not merely
// silent.
TEST_P(PairEnds, WithOneExitToWhoeverIsStillThereAndNothingAfter) {
    auto& z = zone("zone", {0, 0, 0});
    auto& t = mover("train", {0, 0, 0});
    w.step();
    ASSERT_EQ((Journal{"zone.enter", "train.enter"}), take());
    GetParam().act(*this, z, t);
    w.step(2);
    EXPECT_EQ(GetParam().expected, take());
    EXPECT_EQ(0u, w->physics().contactCount());
}

// Who hears the exit depends on what went away. If a whole object is deactivated or destroyed, its
// own recorder logs onDisable and gets no exit, and only the other side does. If just a collider
// or the Body goes, or the body moves off, both recorders are still active and both hear it. For a
// destroyed object the other side's exit comes between onDisable and onDestroy, with destroy and
// destroyImmediate alike.
INSTANTIATE_TEST_SUITE_P(
    Triggers, PairEnds,
    ::testing::Values(
        EndCase{"BodyObjectDeactivated", [](Triggers&, SceneObject&, SceneObject& t) { t.setActive(false); },
                {"train.onDisable", "zone.exit"}},
        EndCase{"TriggerObjectDeactivated", [](Triggers&, SceneObject& z, SceneObject&) { z.setActive(false); },
                {"zone.onDisable", "train.exit"}},
        EndCase{"BodyColliderDisabled",
                [](Triggers&, SceneObject&, SceneObject& t) { t.component<Collider>()->setEnabled(false); },
                {"zone.exit", "train.exit"}},
        EndCase{"TriggerColliderDisabled",
                [](Triggers&, SceneObject& z, SceneObject&) { z.component<Collider>()->setEnabled(false); },
                {"zone.exit", "train.exit"}},
        EndCase{"BodyObjectDestroyed", [](Triggers& f, SceneObject&, SceneObject& t) { f.w->destroy(t); },
                {"train.onDisable", "zone.exit", "train.onDestroy"}},
        EndCase{"TriggerObjectDestroyed", [](Triggers& f, SceneObject& z, SceneObject&) { f.w->destroy(z); },
                {"zone.onDisable", "train.exit", "zone.onDestroy"}},
        EndCase{"BodyObjectDestroyedAtOnce",
                [](Triggers& f, SceneObject&, SceneObject& t) { f.w->destroyImmediate(t); },
                {"train.onDisable", "zone.exit", "train.onDestroy"}},
        EndCase{"TriggerColliderComponentDestroyed",
                [](Triggers& f, SceneObject& z, SceneObject&) { f.w->destroy(*z.component<Collider>()); },
                {"zone.exit", "train.exit"}},
        EndCase{"BodyComponentDestroyed",
                [](Triggers& f, SceneObject&, SceneObject& t) { f.w->destroy(*t.component<Body>()); },
                {"zone.exit", "train.exit"}},
        EndCase{"BodyMovedAway",
                [](Triggers&, SceneObject&, SceneObject& t) { t.transform().setPosition({5, 0, 0}); },
                {"zone.exit", "train.exit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, AColliderSwitchedOffAndOnBetweenTwoPassesExitsAndEntersAgain) {
    zone("zone", {0, 0, 0});
    auto& t = mover("train", {0, 0, 0});
    w.step();
    take();
    // No step runs between the two calls, so the next pass finds the collider enabled and
    // overlapping just as before. Comparing overlaps alone would report nothing; the expected exit
    // and enter require the switching off itself to end the pair.
    t.component<Collider>()->setEnabled(false);
    t.component<Collider>()->setEnabled(true);
    w.step();
    EXPECT_EQ((Journal{"zone.exit", "train.exit", "zone.enter", "train.enter"}), take());
}

// The collider sits on the child and the Body on the root, so one pair has three hearers on enter.
// Deactivating the root disables the recorders of train and loco together, which leaves the zone
// as the only one to hear the exit.
TEST_F(Triggers, DeactivatingTheRootOfATrainEndsThePairsOfItsChildColliders) {
    zone("zone", {0, 0, 0});
    auto& train = w->createObject("train");
    train.addComponent<Body>();
    record(train, "train");
    auto& loco = w->createObject("loco", &train);
    addBox(loco, {1, 1, 1}, false);
    record(loco, "loco");
    w.step();
    ASSERT_EQ((Journal{"zone.enter", "loco.enter", "train.enter"}), take());
    train.setActive(false);
    w.step(2);
    EXPECT_EQ((Journal{"train.onDisable", "loco.onDisable", "zone.exit"}), take());
}

TEST_F(Triggers, DestroyingATrainAtOnceEndsThePairsOfAllItsChildCollidersBeforeTheyAreGone) {
    zone("zone", {0, 0, 0}, {6, 2, 2});
    auto& train = w->createObject("train");
    train.addComponent<Body>();
    record(train, "train");
    // The zone reaches from -3 to 3 and so holds both cars, which cover -2.5 to -1.5 and 1.5 to
    // 2.5. The cars have no recorder, so each "train" line arrives through the Body on the root.
    for (float x : {-2.0f, 2.0f}) {
        auto& car = w->createObject(x < 0 ? "loco" : "wagon", &train);
        car.transform().setLocalPosition({x, 0, 0});
        addBox(car, {1, 1, 1}, false);
    }
    w.step();
    ASSERT_EQ((Journal{"zone.enter", "train.enter", "zone.enter", "train.enter"}), take());
    // There is no step before the journal is read, so both exits and the drop of the contact count
    // have to happen inside this call. The train's onDestroy must come after both of them, and the
    // two later steps must add nothing.
    w->destroyImmediate(train);  // as a scene unload does
    EXPECT_EQ((Journal{"train.onDisable", "zone.exit", "zone.exit", "train.onDestroy"}), take());
    EXPECT_EQ(0u, w->physics().contactCount());
    w.step(2);
    EXPECT_TRUE(take().empty());
}

// --- what never fires ---------------------------------------------------------------------

namespace {

// Two boxes described only by the flags that decide whether they may fire. Position plays no part,
// since the test leaves both at the same place.
struct PairCase {
    const char* name;
    bool firstIsTrigger, firstHasBody;
    bool secondIsTrigger, secondHasBody;
    bool fires;
};

struct PairRule : Triggers, ::testing::WithParamInterface<PairCase> {};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(PairRule, FiresOnlyWithATriggerAndABodyOnEitherSide) {
    const PairCase& c = GetParam();
    auto make = [&](const char* name, bool trigger, bool body) {
        auto& o = w->createObject(name);
        if (body) o.addComponent<Body>();
        addBox(o, {1, 1, 1}, trigger);
        record(o, name);
    };
    make("first", c.firstIsTrigger, c.firstHasBody);
    make("second", c.secondIsTrigger, c.secondHasBody);
    take();
    // Three frames of unbroken overlap with stays not recorded: a pair that fires must leave
    // exactly one enter on each side.
    w.step(3);
    const Journal expected = c.fires ? Journal{"first.enter", "second.enter"} : Journal{};
    EXPECT_EQ(expected, take());
}

// A pair needs at least one trigger and at least one Body. They may be on the same side, as in
// TriggerBodyAndSolidStatic, or on opposite sides, as in StaticTriggerAndSolidBody. Each of the
// four silent rows lacks one of the two.
INSTANTIATE_TEST_SUITE_P(
    Triggers, PairRule,
    ::testing::Values(PairCase{"TwoTriggersWithoutABody", true, false, true, false, false},
                      PairCase{"TriggerAndSolidWithoutABody", true, false, false, false, false},
                      PairCase{"TwoSolidBodies", false, true, false, true, false},
                      PairCase{"SolidBodyAndSolidStatic", false, true, false, false, false},
                      PairCase{"StaticTriggerAndSolidBody", true, false, false, true, true},
                      PairCase{"TriggerBodyAndSolidStatic", true, true, false, false, true},
                      PairCase{"TwoTriggerBodies", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// All three colliders lie on top of each other and each of the three possible pairs includes a
// trigger, so the Body they share is the only thing that keeps them quiet. The recorders on "a"
// and "b" cover every pair between them.
TEST_F(Triggers, CollidersOfOneBodyNeverTriggerEachOther) {
    auto& train = w->createObject("train");
    train.addComponent<Body>();
    auto& a = w->createObject("a", &train);
    addBox(a, {1, 1, 1}, true);
    record(a, "a");
    auto& b = w->createObject("b", &train);
    addBox(b, {1, 1, 1}, false);
    record(b, "b");
    addBox(train, {1, 1, 1}, true);  // and one on the body's own object
    take();
    w.step(2);
    EXPECT_TRUE(take().empty());
}

// --- callbacks that change the world -----------------------------------------------------

namespace {

// Does something to the world the first time its object is entered.
class Reaction : public Component {
public:
    std::function<void(Reaction&, Collider& other)> onFirstEnter;
    void onTriggerEnter(Collider& other) override {
        if (done_ || !onFirstEnter) return;
        // Set before the action runs, so an enter raised from inside the action, or one from a
        // second collider, cannot run it again.
        done_ = true;
        onFirstEnter(*this, other);
    }

private:
    bool done_ = false;
};

// An action run from inside the zone's first enter, while the other side's enter for the same pair
// may still be waiting for its turn.
struct CallbackCase {
    const char* name;
    std::function<void(Triggers&, Reaction&, Collider& other)> act;
    Journal expected;  // over three frames, the first of which starts the overlap
};

struct CallbacksChangingTheWorld : Triggers, ::testing::WithParamInterface<CallbackCase> {};

void PrintTo(const CallbackCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(CallbacksChangingTheWorld, NeverCrashAndEveryoneStillHearingGetsOneExit) {
    auto& z = zone("zone", {0, 0, 0});
    // Added after the zone's recorder, so "zone.enter" is already in the journal when the action
    // runs. The expected lists below depend on that order.
    auto& reaction = z.addComponent<Reaction>();
    mover("train", {0, 0, 0});
    reaction.onFirstEnter = [this](Reaction& r, Collider& other) { GetParam().act(*this, r, other); };
    take();
    w.step(3);
    EXPECT_EQ(GetParam().expected, take());
}

// The plain destroy takes effect later: the train still gets its enter, and disable, exit and
// destroy follow. destroyImmediate and setActive(false) on the train act before its turn, so its
// enter never arrives. After destroyImmediate in a callback the other side's exit comes behind
// onDestroy, unlike the same call made between steps. Disabling only the zone's collider leaves
// both recorders active, so each side still gets its enter and its exit.
INSTANTIATE_TEST_SUITE_P(
    Triggers, CallbacksChangingTheWorld,
    ::testing::Values(
        CallbackCase{"DestroyingTheOtherObject",
                     [](Triggers& f, Reaction&, Collider& other) { f.w->destroy(other.sceneObject()); },
                     {"zone.enter", "train.enter", "train.onDisable", "zone.exit", "train.onDestroy"}},
        CallbackCase{"DestroyingTheOtherObjectAtOnce",
                     [](Triggers& f, Reaction&, Collider& other) { f.w->destroyImmediate(other.sceneObject()); },
                     {"zone.enter", "train.onDisable", "train.onDestroy", "zone.exit"}},
        CallbackCase{"DestroyingItsOwnObject",
                     [](Triggers& f, Reaction& r, Collider&) { f.w->destroy(r.sceneObject()); },
                     {"zone.enter", "train.enter", "zone.onDisable", "train.exit", "zone.onDestroy"}},
        CallbackCase{"DestroyingItsOwnObjectAtOnce",
                     [](Triggers& f, Reaction& r, Collider&) { f.w->destroyImmediate(r.sceneObject()); },
                     {"zone.enter", "zone.onDisable", "zone.onDestroy", "train.exit"}},
        CallbackCase{"DeactivatingTheOtherObject",
                     [](Triggers&, Reaction&, Collider& other) { other.sceneObject().setActive(false); },
                     {"zone.enter", "train.onDisable", "zone.exit"}},
        CallbackCase{"DeactivatingItsOwnObject",
                     [](Triggers&, Reaction& r, Collider&) { r.sceneObject().setActive(false); },
                     {"zone.enter", "zone.onDisable", "train.enter", "train.exit"}},
        CallbackCase{"DisablingItsOwnCollider",
                     [](Triggers&, Reaction& r, Collider&) { r.component<Collider>()->setEnabled(false); },
                     {"zone.enter", "train.enter", "zone.exit", "train.exit"}},
        CallbackCase{"CreatingAnotherTriggerOnTheBody",
                     [](Triggers& f, Reaction&, Collider&) { f.zone("late", {0, 0, 0}); },
                     // registered after the train, so in the new pair the train hears first
                     {"zone.enter", "train.enter", "train.enter", "late.enter"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, ACallbackDestroyingAnotherPairsColliderBeforeItsTurnLeavesThatPairSilent) {
    // Two trains enter at once; the zone's first enter destroys the second train at once,
    // whose own enter was still waiting: it must neither arrive nor be followed by an exit.
    auto& z = zone("zone", {0, 0, 0});
    auto& reaction = z.addComponent<Reaction>();
    mover("first", {0, 0, 0});
    auto& second = mover("second", {0, 0, 0});
    // A weak handle that reads null once its object is destroyed, so the callback can ask whether
    // the second train still exists before touching it.
    engine::Ref<SceneObject> victim(second);
    reaction.onFirstEnter = [&](Reaction&, Collider&) {
        if (victim) w->destroyImmediate(*victim);
    };
    take();
    w.step(3);
    // "zone.enter" appears once, for the first train. The pair with the second train is dropped on
    // the zone's side too, so the zone gets no enter and no exit for it.
    EXPECT_EQ((Journal{"zone.enter", "second.onDisable", "second.onDestroy", "first.enter"}), take());
    // What is left is the zone with the first train.
    EXPECT_EQ(1u, w->physics().contactCount());
}

// --- shapes and poses -----------------------------------------------------------------------

namespace {

// bodyAt is measured from the centre of the rig, not from the world origin.
struct PoseCase {
    const char* name;
    Vector3 bodyAt;
    bool fires;
};

struct OrientedTriggers : Triggers, ::testing::WithParamInterface<PoseCase> {};

void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// A strip-shaped trigger turned 45 degrees under a parent that is turned 90 degrees more
// and scaled by 2: in the world it is 10 x 1 x 1 along the (1, 0, 1) diagonal. Its
// axis-aligned bounds also cover the empty corners beside it; a parent's turn or scale
// left out would put the strip on the other diagonal or make it half as long.
TEST_P(OrientedTriggers, FireWhereTheTurnedAndScaledBoxReallyIs) {
    auto& rig = w->createObject("rig");
    rig.transform().setPosition({20, 0, 0});
    rig.transform().setLocalEulerAngles({0, 90, 0});
    rig.transform().setLocalScale({2, 2, 2});
    auto& z = w->createObject("strip", &rig);
    z.transform().setLocalEulerAngles({0, 45, 0});
    addBox(z, {5, 0.5f, 0.5f}, true);
    record(z, "strip");
    // The rig stands at x = 20, so the offset is added here to bring the case's position into
    // world space.
    mover("probe", GetParam().bodyAt + Vector3{20, 0, 0}, {0.2f, 0.2f, 0.2f});
    take();
    w.step();
    // Any line at all means that an enter was heard; with a single step there is nothing else to
    // tell apart.
    EXPECT_EQ(GetParam().fires, !take().empty());
}

// The strip reaches 5 from its centre, about 3.5 along x and along z. A probe at (2.8, 2.8) is
// 3.96 out and inside; with the scale left out the strip would end at 2.5 and miss it. The empty
// corners are just as far out but 3.96 to the side of a strip only 0.5 thick either way, though
// still within its axis-aligned bounds of about 3.9. Above the strip the probe's underside is at
// 0.7 and the strip's top at 0.5.
INSTANTIATE_TEST_SUITE_P(Triggers, OrientedTriggers,
                         ::testing::Values(PoseCase{"OnTheCentre", {0, 0, 0}, true},
                                           PoseCase{"AlongTheDiagonal", {2.8f, 0, 2.8f}, true},
                                           PoseCase{"AlongTheOtherDiagonal", {-2.8f, 0, -2.8f}, true},
                                           PoseCase{"InAnEmptyCornerOfTheBounds", {2.8f, 0, -2.8f}, false},
                                           PoseCase{"InTheOtherEmptyCorner", {-2.8f, 0, 2.8f}, false},
                                           PoseCase{"AboveTheStrip", {0, 0.8f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zone has no Body, yet each change to its position, size or parent has to reach the next
// pass. The train covers -0.5 to 0.5 and never moves, so every enter and exit here comes from the
// zone's side.
TEST_F(Triggers, AStaticTriggerThatIsMovedOrResizedIsSeenWhereItIsNow) {
    auto& z = zone("zone", {10, 0, 0});
    mover("train", {0, 0, 0});
    w.step(2);
    ASSERT_TRUE(take().empty());
    z.transform().setPosition({0, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"zone.enter", "train.enter"}), take()) << "moved onto the train";
    z.transform().setPosition({3, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"zone.exit", "train.exit"}), take()) << "moved off again";
    // Centred at 3, the zone covered 2 to 4; with a width of 6 it covers 0 to 6 and reaches the
    // train.
    z.component<Collider>()->setSize({6, 2, 2});
    w.step();
    EXPECT_EQ((Journal{"zone.enter", "train.enter"}), take()) << "grown to reach it";
    auto& holder = w->createObject("holder");
    z.setParent(&holder);
    // Only the parent's transform is written here. The zone's own stays as it was, so a check for
    // changes on the collider's own object alone would miss this move.
    holder.transform().setPosition({50, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"zone.exit", "train.exit"}), take()) << "carried off by its parent";
}

// The crate lies over the zone from the start and is never moved itself. What changes is whether
// there is a Body on it or above it, and that alone has to start and end the pair.
TEST_F(Triggers, AColliderThatComesToMoveWithABodyStartsToFire) {
    zone("zone", {0, 0, 0});
    auto& crate = w->createObject("crate");
    addBox(crate, {1, 1, 1}, false);
    record(crate, "crate");
    w.step(2);
    ASSERT_TRUE(take().empty());

    auto& train = w->createObject("train");
    train.addComponent<Body>();
    crate.setParent(&train);
    w.step();
    EXPECT_EQ((Journal{"zone.enter", "crate.enter"}), take()) << "re-parented under a body";
    // Without the train's Body neither side has one, so the pair ends although the two boxes still
    // overlap.
    crate.setParent(nullptr);
    w.step();
    EXPECT_EQ((Journal{"zone.exit", "crate.exit"}), take()) << "taken out again";
    crate.addComponent<Body>();
    w.step();
    EXPECT_EQ((Journal{"zone.enter", "crate.enter"}), take()) << "given its own body";
}

// --- the broad phase never changes the answer -----------------------------------------------

namespace {

// Remembers which pairs are overlapping from the callbacks it hears.
class PairTally : public Component {
public:
    using Pairs = std::set<std::pair<std::string, std::string>>;
    explicit PairTally(std::shared_ptr<Pairs> pairs) : pairs_(std::move(pairs)) {}
    void onTriggerEnter(Collider& other) override {
        // insert reports false for a pair already present. Collider and Body share one object in
        // this suite, so this also catches a callback delivered once for each of them.
        EXPECT_TRUE(pairs_->insert(key(other)).second) << "entered twice: " << key(other).first << "/" << key(other).second;
    }
    void onTriggerExit(Collider& other) override {
        EXPECT_EQ(1u, pairs_->erase(key(other))) << "exit without enter";
    }

private:
    // The pair is ordered, own name first, so one overlap gives two entries, one heard from each
    // side. It relies on object names being unique.
    std::pair<std::string, std::string> key(Collider& other) const { return {sceneObject().name(), other.sceneObject().name()}; }
    std::shared_ptr<Pairs> pairs_;  // shared: the world outlives the test body and exits as it closes
};

// The parameter is the cell size of the grid.
struct BroadPhase : Triggers, ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(BroadPhase, FindsExactlyThePairsATestOfEveryPairFinds) {
    w->physics().setCellSize(GetParam());
    auto heardPtr = std::make_shared<PairTally::Pairs>();
    // Refers to the live set that the components change during each step, so it is not a snapshot.
    const PairTally::Pairs& heard = *heardPtr;
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> moving;
    engine::Random& rnd = w->random();
    auto randomBox = [&](const std::string& name, bool body, bool trigger) {
        auto& o = w->createObject(name);
        // Braced lists evaluate from left to right, so the random draws are taken in a fixed
        // order. Plain function arguments would not guarantee that.
        o.transform().setPosition({rnd.range(-30.f, 30.f), rnd.range(-3.f, 3.f), rnd.range(-30.f, 30.f)});
        o.transform().setLocalEulerAngles({rnd.range(0.f, 360.f), rnd.range(0.f, 360.f), rnd.range(0.f, 360.f)});
        // Mostly small boxes, with the odd one far bigger than a grid cell.
        const float big = rnd.range(0.f, 1.f) < 0.05f ? 40.f : 1.f;
        // Edges run from 0.2 to 4, or from 8 to 160 for the roughly one box in twenty that gets
        // the factor 40.
        addBox(o, Vector3{rnd.range(0.2f, 4.f), rnd.range(0.2f, 4.f), rnd.range(0.2f, 4.f)} * big, trigger);
        if (body) o.addComponent<Body>();
        o.addComponent<PairTally>(heardPtr);
        all.push_back(&o);
        if (body) moving.push_back(&o);
    };
    // Gives 100 triggers and 50 solids without a Body; the next loop adds 30 triggers and 30
    // solids with one.
    for (int i = 0; i < 150; ++i) randomBox("static" + std::to_string(i), false, i % 3 != 0);
    for (int i = 0; i < 60; ++i) randomBox("body" + std::to_string(i), true, i % 2 == 0);

    for (int frame = 0; frame < 20; ++frame) {
        // Only objects with a Body wander. A move of up to 2 along x or z can cross four cells of
        // the smallest grid in one frame, so the cells a box is filed under have to follow it.
        for (SceneObject* o : moving)
            o->transform().translate({rnd.range(-2.f, 2.f), rnd.range(-0.5f, 0.5f), rnd.range(-2.f, 2.f)});
        w.step();
        std::set<std::pair<std::string, std::string>> expected;
        for (SceneObject* a : all)
            for (SceneObject* b : all) {
                if (a == b) continue;
                const Collider& ca = *a->component<Collider>();
                const Collider& cb = *b->component<Collider>();
                const bool bodyA = a->component<Body>(), bodyB = b->component<Body>();
                // The same rule that PairRule checks. No two objects share a Body here, so that
                // exception is not needed.
                if (!(ca.isTrigger || cb.isTrigger) || !(bodyA || bodyB)) continue;
                // Asks the world boxes directly and never goes through the grid, which makes it an
                // independent answer. Both orders of a pair are visited, matching the two entries
                // the tally keeps.
                if (ca.worldBox().overlaps(cb.worldBox())) expected.insert({a->name(), b->name()});
            }
        // Whole sets are compared, so a missed pair and an invented one both fail. The set of
        // heard pairs builds up over the frames, hence the stop at the first difference.
        ASSERT_EQ(expected, heard) << "frame " << frame;
        ASSERT_FALSE(expected.empty()) << "the scene should have some overlaps to compare";
    }
}

// At 0.5 a single box can span many cells and may be found more than once; at 1000 one cell is
// larger than the whole scene, so the grid sorts out next to nothing.
INSTANTIATE_TEST_SUITE_P(Triggers, BroadPhase, ::testing::Values(0.5f, 4.0f, 10.0f, 1000.0f));
