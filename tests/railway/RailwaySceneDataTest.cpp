/*
 * Builds a railway scene from JSON text in a World whose engine uses a registry filled by
 * registerRailway, then checks what arrived on the components and runs the scene for a second. The
 * failing cases take the same text, swap one fragment and expect the loader to refuse it with a
 * telling message. Both kinds share kTrack, so an edit there must keep it loadable and must keep
 * the fragments that the failing cases search for.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/SceneLoader.h"
#include "railway/RailwayRegistration.h"
#include "railway/RouteManager.h"
#include "railway/SplineBasedWagon.h"
#include "railway/SplineFollower.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::RouteManager;

namespace {

// The registry is declared before the world because members are destroyed in reverse order: the
// world's options hold a pointer to it, so it has to outlive the world.
struct RailwaySceneData : ::testing::Test {
    engine::ComponentRegistry registry;
    std::unique_ptr<World> world;

    void SetUp() override {
        // The component types are registered before the world is made, so the registry is already
        // filled when the engine receives its address.
        registerRailway(registry);
        engine::EngineOptions o = World::defaultOptions();
        o.registry = &registry;
        world = std::make_unique<World>(std::move(o));
    }
    bool load(const std::string& text, engine::LoadError& error) {
        engine::SceneLoader loader(world->engine());
        auto doc = engine::SceneLoader::parse(text, "scenes/Track.json", error);
        // A failed parse gives an empty doc and the && then skips buildScene, so the error that
        // parse wrote is the one the caller sees.
        return doc && loader.buildScene(*doc, error);
    }
    // Gives null both for an unknown id and for an object without a T, so callers assert on the
    // result before they use it.
    template <class T> T* on(const char* id) {
        engine::SceneObject* o = world->engine().findObjectByDataId(id);
        return o ? o->component<T>() : nullptr;
    }
};

// The four control points form one straight curve of 30 m along z. The loco names "wagon" before
// that object appears in the list, so references must resolve whatever the order of the objects.
const char* kTrack = R"({"objects": [
  {"id": "track", "components": [{"type": "Spline", "fields": {
      "_controlPointsPositions": [[0, 0, 0], [0, 0, 10], [0, 0, 20], [0, 0, 30]],
      "_controlPointsRotations": [[0, 0, 0, 1], [0, 0, 0, 1], [0, 0, 0, 1], [0, 0, 0, 1]],
      "_modes": ["Aligned", "Free"],
      "_controlPointsNormals": [[0, 1, 0], [0, 1, 0]],
      "_staticSpline": true, "_followTerrain": false, "_terrainCheckDistance": 20, "_loop": false}}]},
  {"id": "routes", "components": [{"type": "RouteManager", "fields": {
      "_positionAlongRails": 0.25,
      "_routes": [{"_name": "Main", "_splines": [{"ref": "track"}]}, {"_name": "Empty", "_splines": []}]}}]},
  {"id": "loco", "components": [{"type": "SplineFollower", "fields": {
      "splines": [{"ref": "track"}], "speed": 36, "speedUnit": "kph", "followerBehaviour": "Loop",
      "cycleEndStops": "Disabled", "linkedFollowersBehaviour": "Overflow",
      "followersOffset": 2, "linkedFollowers": [{"ref": "wagon"}]}}]},
  {"id": "wagon", "components": [{"type": "SplineBasedWagon", "fields": {
      "followingOffset": 6, "_coupling": "Disabled", "_decouplingSettings": "NeverRecouple", "_recouplingTimeout": 2}}]}
]})";

TEST_F(RailwaySceneData, ATrackARouteTableAndATrainLoadAndRun) {
    engine::LoadError error;
    ASSERT_TRUE(load(kTrack, error)) << error.message();
    auto* routes = on<RouteManager>("routes");
    ASSERT_NE(routes, nullptr);
    EXPECT_EQ(RouteManager::Instance().get(), routes);
    ASSERT_EQ(routes->Routes().size(), 2u);
    EXPECT_EQ(routes->Routes()[0]._name, "Main");
    EXPECT_FLOAT_EQ(routes->PositionAlongRails(), 0.25f);
    ASSERT_NE(routes->Routes()[0]._normalizedRoute, nullptr) << "sampled when enabled";
    // 30 m in steps of 1 m makes 30 gaps and therefore 31 points.
    EXPECT_EQ((*routes->Routes()[0]._normalizedRoute)[0].size(), 31u);

    auto* wagon = on<RailroadSystem::SplineBasedWagon>("wagon");
    ASSERT_NE(wagon, nullptr);
    EXPECT_EQ(wagon->Coupling(), RailroadSystem::WagonCoupling::Disabled);
    EXPECT_EQ(wagon->DecouplingSettings(), RailroadSystem::WagonDecouplingSettings::NeverRecouple);
    // The wagon's own fields do not mention this value; it stands in the loco's
    // linkedFollowersBehaviour.
    EXPECT_EQ(wagon->FollowerBehaviour(), RailroadSystem::LinkedFollowerBehaviour::Overflow);

    world->run(1);
    auto* loco = on<RailroadSystem::SplineFollower>("loco");
    // 36 kph is 36 / 3.6 = 10 m/s, so one second brings the loco to z = 10.
    EXPECT_NEAR(loco->transform().position().z, 10, 0.05f);
    // The wagon trails by 5 m, which matches half its followingOffset of 6 plus the loco's
    // followersOffset of 2.
    EXPECT_NEAR(wagon->transform().position().z, 5, 0.05f);
}

// One fragment of kTrack to swap and the part of the error message that must result. The label
// becomes the test name, so it may hold only letters, digits and underscores.
struct BadField {
    const char* label;
    const char* from;
    const char* to;
    const char* reason;
};

// RailwaySceneData is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RailwaySceneDataErrors : public RailwaySceneData, public ::testing::WithParamInterface<BadField> {};

TEST_P(RailwaySceneDataErrors, NameTheFieldAndTheReason) {
    std::string text = kTrack;
    const std::string from = GetParam().from;
    const size_t at = text.find(from);
    // Stops the case when the fragment is not in kTrack letter for letter; otherwise the unchanged
    // text would load and the failure would point at the loader.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), GetParam().to);
    engine::LoadError error;
    EXPECT_FALSE(load(text, error));
    EXPECT_NE(error.message().find(GetParam().reason), std::string::npos) << error.message();
}

// The cases cover a bad enum name, a bad enum number, an unknown field and a reference to an
// absent object. The underscore in "_splines" matters: the loco has a "splines" list with the same
// content, and only the first match is replaced.
INSTANTIATE_TEST_SUITE_P(
    Fields, RailwaySceneDataErrors,
    ::testing::Values(BadField{"mode", "\"Free\"", "\"Sideways\"", "unknown enum name \"Sideways\""},
                      BadField{"unit", "\"kph\"", "7", "enum number 7 names no value"},
                      BadField{"route_field", "\"_name\": \"Main\"", "\"name\": \"Main\"", "unknown field \"name\""},
                      BadField{"spline_ref", "\"_splines\": [{\"ref\": \"track\"}]", "\"_splines\": [{\"ref\": \"ghost\"}]",
                               "dangling reference to \"ghost\""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
