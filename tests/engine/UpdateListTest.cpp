/*
 * Checks that the engine calls update and lateUpdate on the components that override them, in the
 * right order in each frame. Small component classes write a word to a shared log when called.
 * Each case adds one of them to an object, steps the world two frames and compares the whole log,
 * so a missing, extra or misplaced call fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/World.h"

using namespace testing_support;
using engine::Component;

namespace {

using Calls = std::vector<std::string>;

// Components that override a different set of the per-frame callbacks; the engine only
// walks those with something to run, and must not lose any of them.
class UpdateOnly : public Component {
public:
    // The log is shared by pointer, so the test can read it while the component, owned by its
    // object, still holds it.
    explicit UpdateOnly(std::shared_ptr<Calls> c) : calls_(std::move(c)) {}
    void update() override { calls_->push_back("update"); }

private:
    std::shared_ptr<Calls> calls_;
};

class LateOnly : public Component {
public:
    explicit LateOnly(std::shared_ptr<Calls> c) : calls_(std::move(c)) {}
    void lateUpdate() override { calls_->push_back("late"); }

private:
    std::shared_ptr<Calls> calls_;
};

// Gets update from its base and adds lateUpdate. The base's pointer is private, so this class
// keeps a second one to the same log.
class Both : public UpdateOnly {
public:
    // The base is initialized first and takes a copy; only then is c moved from. Moving it into
    // the base would leave calls_ null.
    explicit Both(std::shared_ptr<Calls> c) : UpdateOnly(c), calls_(std::move(c)) {}
    void lateUpdate() override { calls_->push_back("late"); }

private:
    std::shared_ptr<Calls> calls_;
};

// Neither callback of its own, but it inherits one.
class InheritsUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

// Has no per-frame callback at all, yet start must still run, and just once over the two frames.
class Neither : public Component {
public:
    explicit Neither(std::shared_ptr<Calls> c) : calls_(std::move(c)) {}
    void start() override { calls_->push_back("start"); }

private:
    std::shared_ptr<Calls> calls_;
};

struct UpdateCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing. Each one picks
    // the component type to add.
    void (*add)(engine::SceneObject&, std::shared_ptr<Calls>);
    Calls twoFrames;
};

struct UpdateLists : ::testing::TestWithParam<UpdateCase> {};

}  // namespace

TEST_P(UpdateLists, EveryComponentGetsTheCallbacksItOverridesEachFrame) {
    World w;
    auto calls = std::make_shared<Calls>();
    auto& o = w->createObject("o");
    GetParam().add(o, calls);
    // Two frames show both the repetition and the order within a frame: Both must log update,
    // late, update, late, not two updates in a row.
    w.step(2);
    EXPECT_EQ(GetParam().twoFrames, *calls);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, UpdateLists,
    ::testing::Values(
        UpdateCase{"UpdateOnly", [](engine::SceneObject& o, std::shared_ptr<Calls> c) { o.addComponent<UpdateOnly>(c); },
                   {"update", "update"}},
        UpdateCase{"LateUpdateOnly", [](engine::SceneObject& o, std::shared_ptr<Calls> c) { o.addComponent<LateOnly>(c); },
                   {"late", "late"}},
        UpdateCase{"Both", [](engine::SceneObject& o, std::shared_ptr<Calls> c) { o.addComponent<Both>(c); },
                   {"update", "late", "update", "late"}},
        UpdateCase{"Inherited",
                   [](engine::SceneObject& o, std::shared_ptr<Calls> c) { o.addComponent<InheritsUpdate>(c); },
                   {"update", "update"}},
        UpdateCase{"NeitherButStillStarts",
                   [](engine::SceneObject& o, std::shared_ptr<Calls> c) { o.addComponent<Neither>(c); }, {"start"}}),
    [](const auto& info) { return std::string(info.param.name); });
