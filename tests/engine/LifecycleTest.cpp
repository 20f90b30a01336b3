/*
 * Checks the order in which components receive their lifecycle calls, and how objects are
 * activated, parented, searched and destroyed. Recorder components write labelled entries into one
 * shared journal, which a test empties and compares after each action. Waking and enabling happen
 * during the triggering call itself, whereas start and the updates wait for a step. The last tests
 * cover transforms and parenting without a journal.
 */
#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Component;
using engine::SceneObject;

namespace {

struct LifecycleTest : ::testing::Test {
    World w;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // Adding to an active object writes awake and onEnable before this returns, so set up the
    // object's state first if a test should not see them.
    Recorder& record(SceneObject& o, const std::string& label, int order = 0) {
        return o.addComponent<Recorder>(journal, label, order);
    }
    // Copies and clears, so each comparison covers what happened since the previous call.
    Journal take() {
        Journal j = *journal;
        journal->clear();
        return j;
    }
};

// Makes a new object with a recorder during its own update, once.
class Spawner : public Component {
public:
    // The journal is passed on to the recorder that update() creates.
    Spawner(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    void update() override {
        if (spawned) return;
        // Set before anything is created; without the flag a further object would appear in each
        // frame.
        spawned = true;
        auto& o = engine().createObject("spawned");
        o.addComponent<Recorder>(journal, "child");
    }
    std::shared_ptr<Journal> journal;
    bool spawned = false;
};

}  // namespace

TEST_F(LifecycleTest, CreatingAnActiveObjectWakesAndEnablesAtOnceAndStartsOnTheNextStep) {
    auto& o = w->createObject("a");
    record(o, "a");
    EXPECT_EQ((Journal{"a.awake", "a.onEnable"}), take());
    w.step();
    EXPECT_EQ((Journal{"a.start", "a.update", "a.lateUpdate"}), take());
    w.step();
    EXPECT_EQ((Journal{"a.update", "a.lateUpdate"}), take());
}

// The object is switched off before the recorder is added, as otherwise it would wake at once.
// Start also waits: toggling the object without a step does not trigger it.
TEST_F(LifecycleTest, AnInactiveObjectWakesOnlyWhenFirstActivated) {
    auto& o = w->createObject("a");
    o.setActive(false);
    record(o, "a");
    w.step();
    EXPECT_TRUE(take().empty());
    o.setActive(true);
    EXPECT_EQ((Journal{"a.awake", "a.onEnable"}), take());
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ((Journal{"a.onDisable", "a.onEnable"}), take()) << "awake runs once only";
    w.step();
    EXPECT_EQ((Journal{"a.start", "a.update", "a.lateUpdate"}), take());
}

// A child's own flag stays set while its parent is off, so activeSelf() is true although
// activeInHierarchy() is false. That is how the parent's activation can bring the child back.
TEST_F(LifecycleTest, ActivatingAParentWakesItsChildrenParentsFirst) {
    auto& parent = w->createObject("p");
    parent.setActive(false);
    auto& child = w->createObject("c", &parent);
    record(parent, "p");
    record(child, "c");
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ((Journal{"p.awake", "p.onEnable", "c.awake", "c.onEnable"}), take());
    parent.setActive(false);
    EXPECT_EQ((Journal{"p.onDisable", "c.onDisable"}), take());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
}

// Waking depends on the object being active, not on the component being enabled. The missing
// onEnable and start follow later, once it is switched on.
TEST_F(LifecycleTest, ADisabledComponentWakesButNeitherStartsNorUpdatesUntilEnabled) {
    auto& o = w->createObject("a");
    o.setActive(false);
    auto& r = record(o, "a");
    r.setEnabled(false);
    o.setActive(true);
    EXPECT_EQ((Journal{"a.awake"}), take());
    w.step();
    EXPECT_TRUE(take().empty());
    r.setEnabled(true);
    EXPECT_EQ((Journal{"a.onEnable"}), take());
    w.step();
    EXPECT_EQ((Journal{"a.start", "a.update", "a.lateUpdate"}), take());
}

// Each phase finishes for all the components before the next begins: all starts, then all updates,
// then all late updates. Within a phase -100 runs before 0 and 100, and the two with order 0 keep
// the order in which they were added.
TEST_F(LifecycleTest, UpdateOrderRunsLowerOrdersFirstThenCreationOrder) {
    auto& o = w->createObject("a");
    auto& b = record(o, "late", 100);
    auto& c = record(o, "first", -100);
    auto& d = record(o, "mid", 0);
    auto& e = record(o, "mid2", 0);
    for (Recorder* r : {&b, &c, &d, &e}) r->recordUpdates = true;
    // Discards the awake and onEnable entries from the setup.
    take();
    w.step();
    EXPECT_EQ((Journal{"first.start", "mid.start", "mid2.start", "late.start", "first.update", "mid.update",
                       "mid2.update", "late.update", "first.lateUpdate", "mid.lateUpdate", "mid2.lateUpdate",
                       "late.lateUpdate"}),
              take());
}

// The new object wakes right inside the spawner's update but misses the rest of that frame,
// including lateUpdate.
TEST_F(LifecycleTest, ObjectsCreatedDuringAFrameStartOnTheNextFrame) {
    auto& o = w->createObject("spawner");
    o.addComponent<Spawner>(journal);
    w.step();
    EXPECT_EQ((Journal{"child.awake", "child.onEnable"}), take()) << "no start or update in the frame it was made";
    w.step();
    EXPECT_EQ((Journal{"child.start", "child.update", "child.lateUpdate"}), take());
}

// Disabling runs from the parent down and destroying from the children up, so a parent's onDestroy
// comes after its child's. The reference stays valid until the step and then reads as empty.
TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    auto& parent = w->createObject("p");
    auto& child = w->createObject("c", &parent);
    // Update entries are turned off because the frame in which the destruction takes effect would
    // mix them into the journal.
    record(parent, "p").recordUpdates = false;
    record(child, "c").recordUpdates = false;
    w.step();
    take();
    engine::Ref<SceneObject> ref(child);
    w->destroy(parent);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    w.step();
    EXPECT_EQ((Journal{"p.onDisable", "c.onDisable", "c.onDestroy", "p.onDestroy"}), take());
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    auto& o = w->createObject("a");
    auto& r = record(o, "a");
    r.recordUpdates = false;
    record(o, "b").recordUpdates = false;
    w.step();
    take();
    w->destroy(r);
    w.step();
    EXPECT_EQ((Journal{"a.onDisable", "a.onDestroy"}), take());
    // Just recorder b is left; the object's transform is not counted among its components.
    EXPECT_EQ(1u, o.allComponents().size());
}

// The middle object has no recorder, so its search goes on to the root. Searching downwards
// includes the starting object, hence 2. With the middle object off, the leaf is inactive through
// it and is skipped unless inactive ones are asked for.
TEST_F(LifecycleTest, AComponentFindsOthersByTypeInParentsAndChildren) {
    auto& root = w->createObject("root");
    auto& mid = w->createObject("mid", &root);
    auto& leaf = w->createObject("leaf", &mid);
    auto& rootRec = record(root, "root");
    auto& leafRec = record(leaf, "leaf");
    EXPECT_EQ(&leafRec, leaf.componentInParent<Recorder>()) << "the object itself comes first";
    EXPECT_EQ(&rootRec, mid.componentInParent<Recorder>());
    EXPECT_EQ(2u, root.componentsInChildren<Recorder>().size());
    mid.setActive(false);
    EXPECT_EQ(1u, root.componentsInChildren<Recorder>().size());
    EXPECT_EQ(2u, root.componentsInChildren<Recorder>(true).size());
    EXPECT_EQ(&leafRec, leaf.component<Component>()) << "lookup by base type";
}

// The parent stands at x = 10 turned by 90 degrees, so the child's local (0, 0, 5) becomes (15, 0,
// 0) in the world. Detaching keeps that as its new local position. Attaching again with false
// keeps the local (15, 0, 0), which the parent turns into (10, 0, -15).
TEST(Transforms, WorldPoseComposesThroughParents) {
    World w;
    auto& parent = w->createObject("p");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto& child = w->createObject("c", &parent);
    child.transform().setLocalPosition({0, 0, 5});
    engine::Vector3 p = child.transform().position();
    EXPECT_NEAR(15, p.x, 1e-4);
    EXPECT_NEAR(0, p.z, 1e-4);
    EXPECT_NEAR(1, child.transform().forward().x, 1e-4) << "yaw 90 turns +z towards +x";

    child.setParent(nullptr);  // keeps the world pose
    EXPECT_NEAR(15, child.transform().localPosition().x, 1e-4);
    child.setParent(&parent, false);
    EXPECT_NEAR(10, child.transform().position().x, 1e-4) << "parent rotation turns local +x to world -z";
    EXPECT_NEAR(-15, child.transform().position().z, 1e-4);
    EXPECT_NEAR(15, child.transform().localPosition().x, 1e-4) << "local pose kept when asked";
}

// Putting a below its own child would make a loop; the call is ignored and both parents stay as
// they were.
TEST(Transforms, ReparentingRefusesCycles) {
    World w;
    auto& a = w->createObject("a");
    auto& b = w->createObject("b", &a);
    a.setParent(&b);
    EXPECT_EQ(nullptr, a.parent());
    EXPECT_EQ(&a, b.parent());
}
