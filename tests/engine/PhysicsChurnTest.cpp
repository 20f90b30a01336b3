#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "support/World.h"

using namespace testing_support;
using engine::Body;
using engine::Collider;
using engine::Component;
using engine::SceneObject;
using engine::Vector3;

namespace {

// How many of this object's colliders overlap each collider of another object, as told by
// enters and exits: (object name, other collider) -> count.
using Tally = std::map<std::pair<std::string, const Collider*>, int>;

class CountingListener : public Component {
public:
    explicit CountingListener(std::shared_ptr<Tally> tally) : tally_(std::move(tally)) {}
    void onTriggerEnter(Collider& other) override { ++(*tally_)[{sceneObject().name(), &other}]; }
    void onTriggerExit(Collider& other) override {
        auto it = tally_->find({sceneObject().name(), &other});
        ASSERT_TRUE(it != tally_->end() && it->second > 0) << "exit without enter on " << sceneObject().name();
        if (--it->second == 0) tally_->erase(it);
    }

private:
    std::shared_ptr<Tally> tally_;  // shared: the world outlives the test body and exits as it closes
};

struct Churn : ::testing::TestWithParam<float> {
    World w;
    std::shared_ptr<Tally> heard = std::make_shared<Tally>();
    std::vector<SceneObject*> statics;
    std::vector<SceneObject*> bodies;
    int made = 0;

    Vector3 spot() { return {w->random().range(-40.f, 40.f), w->random().range(-2.f, 2.f), w->random().range(-40.f, 40.f)}; }
    Vector3 extent() { return {w->random().range(0.5f, 6.f), w->random().range(0.5f, 4.f), w->random().range(0.5f, 6.f)}; }

    // One or two colliders on the object, the second off-centre: a moved object must bring
    // every one of them along, whichever of them were registered, removed or replaced.
    SceneObject& make(bool body) {
        auto& o = w->createObject((body ? "body" : "static") + std::to_string(made++));
        o.transform().setPosition(spot());
        if (body) o.addComponent<Body>();
        const int colliders = 1 + made % 2;
        for (int i = 0; i < colliders; ++i) {
            auto& c = o.addComponent<Collider>();
            c.setSize(extent());
            c.setCenter(i == 0 ? Vector3::zero() : Vector3{3, 0, -2});
            c.isTrigger = (made + i) % 3 != 0;
        }
        o.addComponent<CountingListener>(heard);
        (body ? bodies : statics).push_back(&o);
        return o;
    }

    Tally expected() const {
        Tally t;
        std::vector<SceneObject*> all = statics;
        all.insert(all.end(), bodies.begin(), bodies.end());
        for (SceneObject* a : all)
            for (SceneObject* b : all) {
                if (a == b) continue;
                const bool bodyA = a->component<Body>() != nullptr, bodyB = b->component<Body>() != nullptr;
                if (!bodyA && !bodyB) continue;
                for (Collider* ca : a->components<Collider>())
                    for (Collider* cb : b->components<Collider>())
                        if ((ca->isTrigger || cb->isTrigger) && ca->worldBox().overlaps(cb->worldBox()))
                            ++t[{a->name(), cb}];
            }
        return t;
    }
};

}  // namespace

// Every frame the bodies wander while statics are moved, resized through their plain
// fields, stripped of a collider, destroyed and replaced, so that grid columns empty and
// fill again (on both sides of the origin) and registrations are reshuffled.
TEST_P(Churn, TheBroadPhaseKeepsFindingExactlyThePairsATestOfEveryPairFinds) {
    w->physics().setCellSize(GetParam());
    for (int i = 0; i < 80; ++i) make(false);
    for (int i = 0; i < 25; ++i) make(true);
    engine::Random& rnd = w->random();
    auto pick = [&](std::vector<SceneObject*>& from) -> SceneObject& {
        return *from[static_cast<size_t>(rnd.rangeInt(0, static_cast<int>(from.size()) - 1))];
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (SceneObject* b : bodies) b->transform().translate({rnd.range(-3.f, 3.f), 0, rnd.range(-3.f, 3.f)});
        for (int k = 0; k < 4; ++k) {
            SceneObject& s = pick(statics);
            Collider& c = *s.component<Collider>();
            switch (k) {
            case 0: s.transform().setPosition(spot()); break;
            case 1: c.setSize(extent()); break;
            case 2: c.setCenter({rnd.range(-5.f, 5.f), 0, rnd.range(-5.f, 5.f)}); break;
            case 3:
                if (s.components<Collider>().size() > 1) w->destroy(c);
                break;
            }
        }
        std::string gone;
        if (frame % 5 == 4) {
            SceneObject& doomed = pick(statics);
            gone = doomed.name();
            std::erase(statics, &doomed);
            w->destroy(doomed);
            make(false);
        }
        w.step();
        // A destroyed object hears no exit of its own pairs; the survivors' are checked.
        std::erase_if(*heard, [&](const auto& entry) { return entry.first.first == gone; });
        ASSERT_EQ(expected(), *heard) << "frame " << frame;
    }
    EXPECT_FALSE(heard->empty()) << "the scene should keep some overlaps to compare";
}

INSTANTIATE_TEST_SUITE_P(Physics, Churn, ::testing::Values(0.5f, 3.0f, 10.0f));
