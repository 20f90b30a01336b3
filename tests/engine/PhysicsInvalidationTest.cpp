// Physics reads a static collider again only when its transform, an ancestor's, its
// parent chain or its activation reports a change: each way of moving a trigger must
// still be seen at the very next pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "support/Recorder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Body;
using engine::Collider;
using engine::SceneObject;
using engine::Vector3;

namespace {

struct Moved : ::testing::Test {
    World w;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    SceneObject* lastZone = nullptr;

    SceneObject& object(const std::string& name, const Vector3& at, SceneObject* parent = nullptr) {
        auto& o = w->createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }
    void record(SceneObject& o, const std::string& label) {
        auto& r = o.addComponent<Recorder>(journal, label);
        r.recordUpdates = false;
    }
    SceneObject& zone(const Vector3& at, SceneObject* parent = nullptr) {
        auto& o = object("zone", at, parent);
        auto& c = o.addComponent<Collider>();
        c.setSize({2, 2, 2});
        c.isTrigger = true;
        record(o, "zone");
        lastZone = &o;
        return o;
    }
    SceneObject& train(const Vector3& at) {
        auto& o = object("train", at);
        o.addComponent<Body>();
        o.addComponent<Collider>();
        record(o, "train");
        return o;
    }
    Journal take() {
        Journal j;
        for (const std::string& line : *journal) {
            const std::string what = line.substr(line.find('.') + 1);
            if (what == "enter" || what == "exit") j.push_back(line);
        }
        journal->clear();
        return j;
    }
};

// Builds a world where the zone sits far from the train (which stands at the origin),
// and after some quiet passes brings the zone (or the train) together with it.
struct MoveCase {
    const char* name;
    std::function<void(Moved&)> build;
    std::function<void(Moved&)> bringTogether;
};

struct MovedTrigger : Moved, ::testing::WithParamInterface<MoveCase> {};

SceneObject& find(Moved& m, const char* name) { return *m.w->findObject(name); }

}  // namespace

// The train woke first, so its side hears each pair first.
TEST_P(MovedTrigger, IsDetectedWhereItIsNowAtTheNextPass) {
    train({0, 0, 0});
    GetParam().build(*this);
    w.step(3);
    ASSERT_EQ(Journal{}, take()) << "apart at first";
    GetParam().bringTogether(*this);
    w.step();
    EXPECT_EQ((Journal{"train.enter", "zone.enter"}), take());
}

INSTANTIATE_TEST_SUITE_P(
    Physics, MovedTrigger,
    ::testing::Values(
        MoveCase{"Directly", [](Moved& m) { m.zone({10, 0, 0}); },
                 [](Moved& m) { find(m, "zone").transform().setPosition({0.5f, 0, 0}); }},
        MoveCase{"ThroughItsParent",
                 [](Moved& m) { m.zone({10, 0, 0}, &m.object("holder", {10, 0, 0})); },
                 [](Moved& m) { find(m, "holder").transform().setPosition({0, 0, 0}); }},
        MoveCase{"ThroughItsGrandparentTurning",
                 [](Moved& m) {
                     auto& top = m.object("top", {5, 0, 0});
                     m.zone({10, 0, 0}, &m.object("mid", {10, 0, 0}, &top));
                 },
                 // Half a turn swings the arm from 5 m east of the top to 5 m west: the origin.
                 [](Moved& m) { find(m, "top").transform().setLocalEulerAngles({0, 180, 0}); }},
        MoveCase{"ReparentedWithoutKeepingItsWorldPose",
                 [](Moved& m) {
                     m.zone({10, 0, 0});
                     m.object("hook", {-10, 0, 0});
                 },
                 [](Moved& m) { find(m, "zone").setParent(&find(m, "hook"), false); }},
        MoveCase{"ReparentedThenCarriedByItsNewParent",
                 [](Moved& m) {
                     m.zone({10, 0, 0});
                     m.object("cart", {20, 0, 0});
                     m.w.step();
                     find(m, "zone").setParent(&find(m, "cart"));
                 },
                 [](Moved& m) { find(m, "cart").transform().setPosition({10, 0, 0}); }},
        MoveCase{"MovedWhileInactiveAndSwitchedBackOn",
                 [](Moved& m) {
                     m.zone({10, 0, 0});
                     m.w.step();
                     m.lastZone->setActive(false);
                     m.w.step();
                     m.lastZone->transform().setPosition({0, 0, 0});
                 },
                 [](Moved& m) { m.lastZone->setActive(true); }},
        MoveCase{"MovedInTheFrameABodyEntersIt", [](Moved& m) { m.zone({10, 0, 0}); },
                 [](Moved& m) {
                     find(m, "zone").transform().setPosition({30, 0, 0});
                     find(m, "train").transform().setPosition({30.5f, 0, 0});
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Moved, ATriggerMovedOffIsForgottenWhereItWasAndAnotherDestroyedAfterMovingLeavesNoTrace) {
    auto& t = train({0, 0, 0});
    auto& z = zone({0, 0, 0});
    auto& doomed = object("doomed", {50, 0, 0});
    doomed.addComponent<Collider>().isTrigger = true;
    w.step();
    ASSERT_EQ((Journal{"train.enter", "zone.enter"}), take());
    z.transform().setPosition({40, 0, 0});
    doomed.transform().setPosition({0, 0, 0});
    w->destroyImmediate(doomed);  // reported its move, then went before the pass
    w.step();
    EXPECT_EQ((Journal{"train.exit", "zone.exit"}), take());
    t.transform().setPosition({40, 0, 0});
    w.step();
    EXPECT_EQ((Journal{"train.enter", "zone.enter"}), take()) << "found at its new place";
}
