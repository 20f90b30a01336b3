/*
 * Loads Body and Collider components from scene JSON and checks that their fields reach the
 * physics world. The fixture registers the physics types, then creates a world using that
 * registry, and build parses a scene into it. Tests read the components back, step once so that
 * overlaps are counted, and look at the contact count and the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"
#include "engine/PhysicsRegistration.h"
#include "engine/SceneLoader.h"
#include "support/LogWarnings.h"
#include "support/World.h"

using namespace testing_support;
using engine::Collider;
using engine::Vector3;

namespace {

struct PhysicsSceneData : ::testing::Test {
    // The world is handed a pointer to this, and members are destroyed in reverse order, so it
    // must stay declared before w.
    engine::ComponentRegistry registry;  // outlives the world
    std::unique_ptr<World> w;

    void SetUp() override {
        engine::registerPhysics(registry);
        auto o = World::defaultOptions();
        o.registry = &registry;
        w = std::make_unique<World>(std::move(o));
    }
    // Returns void because GoogleTest's ASSERT macros leave the function with a plain return.
    void build(const char* json) {
        engine::LoadError error;
        auto doc = engine::SceneLoader::parse(json, "scenes/Test.json", error);
        ASSERT_TRUE(doc) << error.message();
        ASSERT_TRUE(engine::SceneLoader((*w).engine()).buildScene(*doc, error)) << error.message();
    }
};

}  // namespace

TEST_F(PhysicsSceneData, ATriggerAndABodyFromSceneDataOverlapAsTheirFieldsSay) {
    // The zone's box sits 5 m above its object; the train stands under the object itself,
    // so only the centre field brings them together.
    build(R"({"objects": [
        {"id": "zone", "name": "zone", "transform": {"position": [0, -5, 0]},
         "components": [{"type": "Collider", "fields": {"center": [0, 5, 0], "size": [4, 2, 4], "isTrigger": true}}]},
        {"id": "train", "name": "train", "components": [{"type": "Body"}, {"type": "Collider"}]}
    ]})");
    // The zone's centre is at y = -5 + 5 = 0, so its box spans -1 to 1 there; without the centre
    // field it would span -6 to -4.
    auto* zone = (*w)->findObject("zone")->component<Collider>();
    ASSERT_TRUE(zone);
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_EQ((Vector3{4, 2, 4}), zone->size());
    EXPECT_EQ((Vector3{1, 1, 1}), (*w)->findObject("train")->component<Collider>()->size()) << "the default size";
    w->step();
    EXPECT_EQ(1u, (*w)->physics().contactCount());
    EXPECT_EQ(0u, warningCount((*w)->log()));
}

TEST_F(PhysicsSceneData, ANegativeOrNonFiniteSizeIsWarnedAboutByObjectName) {
    build(R"({"objects": [
        {"id": "a", "name": "flipped gate", "components": [{"type": "Collider", "fields": {"size": [-2, 1, 1], "isTrigger": true}}]},
        {"id": "b", "name": "train", "components": [{"type": "Body"}, {"type": "Collider", "fields": {"center": [0.8, 0, 0]}}]}
    ]})");
    // The warning is already there after loading, before any pass has run.
    EXPECT_TRUE((*w)->log().contains("flipped gate"));
    EXPECT_EQ(1u, warningCount((*w)->log()));
    w->step();
    // Read as 2 m, the gate spans x from -1 to 1, and the train's box, centred at 0.8, begins at
    // 0.3.
    EXPECT_EQ(1u, (*w)->physics().contactCount()) << "the negative edge counts as 2 m, reaching the train";

    auto& broken = (*w)->createObject("broken sensor");
    auto& c = broken.addComponent<Collider>();
    c.isTrigger = true;
    c.setSize({1, NAN, 1});  // set after waking: warned as it is set, out of every test
    EXPECT_TRUE((*w)->log().contains("Collider on 'broken sensor' has a NaN or infinite center or size"));
    w->step();
    EXPECT_EQ(1u, (*w)->physics().contactCount()) << "it would overlap the train";
    // Comes down at x = 0, where the gate's top lies at y = 0.5, so there is a hit even though the
    // broken collider is left out.
    auto hit = (*w)->physics().raycast({0, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NE(&c, hit->collider);
}
