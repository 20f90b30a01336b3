/*
 * Pins down the scheduling rules of AssetLoader with a fake builder in place of real content.
 * Requests are queued, fall due a set number of frames later, and complete in the order they were
 * made; a request made from a completion waits for a later frame. The fixture's init and make
 * helpers issue requests whose completions write a label and the frame number to a journal, which
 * the tests compare as a whole. A second list records what the builder was asked for, so a skipped
 * build can be told from a failed one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "support/World.h"

using engine::AssetLoader;
using engine::Component;
using engine::SceneObject;
using testing_support::World;

namespace {

struct AssetLoaderTest : ::testing::Test {
    World w;
    AssetLoader& loader = w->service<AssetLoader>();
    std::vector<std::string> journal;  // "<what>@<frame>"
    std::vector<std::string> built;

    void SetUp() override {
        // Stands in for the scene manager's template instantiation: "missing" does not exist.
        loader.setBuilder([this](std::string_view name, SceneObject* parent) -> SceneObject* {
            // Recorded before the null return, so failed builds are listed too.
            built.emplace_back(name);
            if (name == "missing") return nullptr;
            return &w->createObject(std::string(name), parent);
        });
    }
    // The cast reaches the clock from a const method; just the frame count is read.
    std::string frame() const { return "@" + std::to_string(const_cast<World&>(w)->time().frameCount()); }
    void init(const std::string& label) {
        loader.initialise([this, label] { journal.push_back(label + frame()); });
    }
    void make(const std::string& name, SceneObject* parent = nullptr) {
        // The name is captured by value because the completion runs after make has returned.
        loader.instantiate(name, parent, [this, name](SceneObject* o) {
            journal.push_back(name + (o ? "" : "=null") + frame());
        });
    }
};

}  // namespace

TEST_F(AssetLoaderTest, RequestsCompleteOnTheNextFrameInTheOrderTheyWereMade) {
    init("init");
    make("Environment");
    make("missing");
    make("Routes");
    // A second initialise is not folded into the first: it keeps its place in the queue and gets
    // its own completion.
    init("init2");
    EXPECT_TRUE(journal.empty()) << "nothing completes inside the request";
    EXPECT_TRUE(built.empty()) << "nothing is built before its frame";
    EXPECT_FALSE(loader.initialised());
    w.step();
    EXPECT_EQ((std::vector<std::string>{"init@1", "Environment@1", "missing=null@1", "Routes@1", "init2@1"}), journal);
    EXPECT_TRUE(loader.initialised());
    EXPECT_EQ(0u, loader.pendingCount());
}

TEST_F(AssetLoaderTest, ARequestMadeByACompletionCompletesOnALaterFrame) {
    // The level start chains its loads: each one asked for from the previous completion.
    loader.initialise([this] {
        journal.push_back("ready" + frame());
        loader.instantiate("Environment", nullptr, [this](SceneObject* env) {
            journal.push_back(std::string(env ? env->name() : "null") + frame());
            init("routes-ready");
        });
    });
    // Three steps would do for the chain; the extra two show that nothing completes twice.
    w.step(5);
    EXPECT_EQ((std::vector<std::string>{"ready@1", "Environment@2", "routes-ready@3"}), journal);
}

TEST_F(AssetLoaderTest, ALongerLatencyDelaysEveryCompletionAndKeepsTheirOrder) {
    // Each request counts from its own frame: "a" is asked for on frame 0 and due on 3, "B" is
    // asked for on frame 1 and due on 4.
    loader.setLatencyFrames(3);
    init("a");
    w.step();
    make("B");
    w.step();
    EXPECT_TRUE(journal.empty());
    w.step();
    EXPECT_EQ((std::vector<std::string>{"a@3"}), journal);
    w.step();
    EXPECT_EQ((std::vector<std::string>{"a@3", "B@4"}), journal);
}

TEST_F(AssetLoaderTest, AFailedInstantiateGivesNullAndAWarningNamingTheTemplate) {
    make("missing");
    w.step();
    EXPECT_EQ((std::vector<std::string>{"missing=null@1"}), journal);
    EXPECT_TRUE(w->log().contains("\"missing\""));
}

TEST_F(AssetLoaderTest, TheInstanceIsBuiltUnderItsParentOrFailsWhenTheParentDiedMeanwhile) {
    auto& root = w->createObject("root");
    auto& doomed = w->createObject("doomed");
    SceneObject* underRoot = nullptr;
    loader.instantiate("Environment", &root, [&](SceneObject* o) { underRoot = o; });
    make("Routes", &doomed);
    // The parent dies after the request was made but before it is due. The request is not dropped:
    // its callback still runs, with null, and the builder is not called for it.
    w->destroy(doomed);
    w.step();
    ASSERT_NE(nullptr, underRoot);
    EXPECT_EQ(&root, underRoot->parent());
    EXPECT_EQ((std::vector<std::string>{"Routes=null@1"}), journal);
    EXPECT_EQ((std::vector<std::string>{"Environment"}), built) << "nothing is built under a dead parent";
    EXPECT_TRUE(w->log().contains("\"Routes\""));
}

// The last argument names the component a request belongs to. Once that owner is destroyed, its
// completion is not called at all, unlike the dead parent case, which reports null.
TEST_F(AssetLoaderTest, ARequestOfAComponentDestroyedBeforeItIsDueIsDropped) {
    auto& owner = w->createObject("GameManager");
    Component& c = owner.addComponent<Component>();
    bool called = false;
    loader.initialise([&] { called = true; }, &c);
    loader.instantiate("Environment", nullptr, [&](SceneObject*) { called = true; }, &c);
    w->destroy(owner);
    // Two steps leave room for a completion that comes a frame late.
    w.step(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(built.empty());

    // The counterpart: the same kind of request with a living owner does complete, so the silence
    // above comes from the destroyed owner.
    auto& keeper = w->createObject("keeper");
    Component& k = keeper.addComponent<Component>();
    loader.initialise([&] { called = true; }, &k);
    w.step();
    EXPECT_TRUE(called) << "a live owner gets its completion";
}
