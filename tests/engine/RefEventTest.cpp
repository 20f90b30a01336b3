/*
 * Checks that weak references read null once their target is destroyed or its scene unloaded, and
 * that an event can be changed by its own listeners while it is being invoked.
 */
#include <gtest/gtest.h>

#include "support/World.h"

using namespace testing_support;

namespace {
// Not derived from Component, so a reference to it has to follow the lifetime of an object whose
// engine base it does not know.
struct Iface {
    virtual ~Iface() = default;
    virtual int value() const = 0;
};
struct Impl : engine::Component, Iface {
    int value() const override { return 42; }
};
}  // namespace

TEST(Refs, ReadNullOnceTheTargetIsDestroyed) {
    World w;
    auto& o = w->createObject("a");
    auto& c = o.addComponent<Impl>();
    engine::Ref<engine::SceneObject> objRef(o);
    engine::Ref<Impl> compRef(c);
    engine::Ref<Iface> ifaceRef(static_cast<Iface*>(&c));
    // Converts from a reference to the derived type and has to expire along with it.
    engine::Ref<engine::Component> baseRef(compRef);
    ASSERT_TRUE(ifaceRef);
    EXPECT_EQ(42, ifaceRef->value());
    w->destroy(o);
    w.step();
    for (bool alive : {bool(objRef), bool(compRef), bool(ifaceRef), bool(baseRef)}) EXPECT_FALSE(alive);
    EXPECT_TRUE(compRef.expired());
    // expired() tells a lost target from one that was never set, though both read as null.
    EXPECT_FALSE(engine::Ref<Impl>().expired()) << "never set is not expired";
}

TEST(Refs, ReadNullWhenTheirSceneIsUnloaded) {
    World w;
    auto& scene = w->scenes().createScene("Level");
    w->scenes().setActiveScene(&scene);
    auto& o = w->createObject("in level");
    auto& child = w->createObject("child", &o);
    engine::Ref<engine::SceneObject> ref(child);
    w->scenes().unloadScene(scene);
    EXPECT_FALSE(ref);
    w.step();  // the world stays usable
    EXPECT_NE(nullptr, w->scenes().activeScene());
}

TEST(Events, BoundCallsRunBeforeListenersAndChangesDuringAnInvokeApplyNextTime) {
    engine::Event<int> ev;
    std::vector<std::string> calls;
    ev.addBoundCall({[&] { calls.push_back("bound"); }, "x"});
    int second = 0;
    // The listener reads "first" by reference. It is assigned when addListener returns, before the
    // first invoke needs it.
    int first = ev.addListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second = ev.addListener([&](int) { calls.push_back("added"); });
        ev.removeListener(first);
    });
    ev.invoke(1);
    EXPECT_EQ((std::vector<std::string>{"bound", "first 1"}), calls);
    calls.clear();
    // The self-removal and the listener added during the first call show only now.
    ev.invoke(2);
    EXPECT_EQ((std::vector<std::string>{"bound", "added"}), calls);
    ev.removeAllListeners();
    calls.clear();
    ev.invoke(3);
    EXPECT_EQ((std::vector<std::string>{"bound"}), calls) << "bound calls survive removeAllListeners";
    (void)second;
}
