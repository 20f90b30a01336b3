/*
 * Runs the asset loader against real files: a template and an asset list are written to a
 * temporary directory, and a World is pointed at it along with a registry of the motion types. One
 * test instantiates the template and follows the chain its data describes, from sequence key to
 * path walk to tween, without any game code joining the parts. The other asks for templates that
 * cannot be built and expects null and a warning. The loader answers on later frames, so the tests
 * step the World before they look at results.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/AssetLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/MotionRegistration.h"
#include "engine/path/PathMover.h"
#include "engine/sequence/SequencePlayer.h"
#include "engine/tween/TweenPlayer.h"
#include "support/World.h"

using engine::AssetLoader;
using engine::SceneObject;
using testing_support::World;

namespace {

// A rig described wholly in scene data: the sequence's key starts the walk, the walk's
// arrival restarts a tween by id.
constexpr const char* kRig = R"({"objects": [
  {"id": "rig", "components": [
    {"type": "SequencePlayer", "fields": {"asset": "Walk", "playOnAwake": true,
      "bindings": [{"key": "go", "calls": [{"target": "walker", "call": "startMove"}]}]}}]},
  {"id": "path", "parent": "rig", "transform": {"position": [0, 0, 5]},
    "components": [{"type": "WaypointPath", "fields": {"points": [[0, 0, 0], [1, 0, 0]]}}]},
  {"id": "walker", "parent": "rig", "components": [
    {"type": "PathMover", "fields": {"path": {"ref": "path"}, "speed": 2, "moveOnEnable": false,
      "moveToPath": false,
      "arrived": [{"target": "walker", "component": "TweenPlayer", "call": "restart", "arg": "pop"}]}},
    {"type": "TweenPlayer", "fields": {"animations": [
      {"id": "pop", "kind": "Scale", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.25,
       "ease": "OutBack", "loop": "None"}]}}]}
]})";

// The asset name matches the player's "asset" field in the rig, and the key name matches its
// binding. A change to either has to be made in both texts.
constexpr const char* kAssets = R"({"sequence": [
  {"name": "Walk", "duration": 1.5, "keys": [{"time": 0.25, "name": "go"}]}
]})";

struct AssetLoaderTemplateTest : ::testing::Test {
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("motion-content-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::ComponentRegistry registry;
    std::unique_ptr<World> w;

    void SetUp() override {
        std::filesystem::create_directories(dir / "templates");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the World exists.
        std::ofstream(dir / "templates" / "MotionRig.json") << kRig;
        std::ofstream(dir / "assets.json") << kAssets;
        engine::registerMotion(registry);
        auto options = World::defaultOptions();
        options.contentDir = dir.string();
        // The World gets a pointer to the registry, which therefore has to outlive it.
        options.registry = &registry;
        w = std::make_unique<World>(std::move(options));
    }
    void TearDown() override {
        // The World goes first, while its registry and content directory still exist.
        w.reset();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

}  // namespace

TEST_F(AssetLoaderTemplateTest, AnInstantiatedTemplateRunsItsSequencePathAndTweenFromSceneDataAlone) {
    AssetLoader& loader = (*w)->service<AssetLoader>();
    SceneObject* rig = nullptr;
    long builtOnFrame = 0;
    loader.initialise([&] {
        loader.instantiate("MotionRig", nullptr, [&](SceneObject* o) {
            rig = o;
            builtOnFrame = (*w)->time().frameCount();
        });
    });
    // The first step completes initialise, whose callback asks for the template; the second builds
    // it, hence frame 2 below.
    w->step(2);
    ASSERT_NE(nullptr, rig) << ((*w)->log().lines().empty() ? "" : (*w)->log().lines().back().text);
    EXPECT_EQ(2, builtOnFrame);

    SceneObject* walker = rig->findChild("walker");
    ASSERT_NE(nullptr, walker);
    auto* sequence = rig->component<engine::SequencePlayer>();
    ASSERT_NE(nullptr, sequence);
    EXPECT_TRUE(sequence->isPlaying());
    EXPECT_DOUBLE_EQ(1.5, sequence->duration());

    w->run(1.0);  // key at 0.25 s, 0.5 s of walking, 0.25 s of tween
    // The waypoints are relative to the path object at z 5, so the last one, (1, 0, 0), lies at
    // (1, 0, 5). One unit at speed 2 takes the half second.
    EXPECT_NEAR(0.0f, engine::Vector3::distance({1, 0, 5}, walker->transform().position()), 1e-4f);
    EXPECT_FLOAT_EQ(2.0f, walker->transform().localScale().x);
    EXPECT_FALSE(walker->component<engine::PathMover>()->isMoving());
    // The sequence lasts 1.5 s, so it outlasts the first run and has ended by the close of this
    // one.
    w->run(1.0);
    EXPECT_FALSE(sequence->isPlaying());
}

TEST_F(AssetLoaderTemplateTest, MissingAndRefusedTemplatesGiveNullAndAWarningNamingThem) {
    AssetLoader& loader = (*w)->service<AssetLoader>();
    int nulls = 0;
    // One name has no file and the other climbs out of the templates directory. Both requests
    // still complete, with null.
    for (const char* name : {"NoSuchRig", "../MotionRig"})
        loader.instantiate(name, nullptr, [&](SceneObject* o) { nulls += o == nullptr; });
    w->step();
    EXPECT_EQ(2, nulls);
    EXPECT_TRUE((*w)->log().contains("\"NoSuchRig\""));
    EXPECT_TRUE((*w)->log().contains("\"../MotionRig\""));
}
