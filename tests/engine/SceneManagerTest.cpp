/*
 * Drives the scene manager through direct, additive and asynchronous loads and checks which scenes
 * and objects remain, which scene is active and what a refused load reports. Tests hold weak
 * references to objects, swap scenes and then see whether the references have become null. The
 * journal gives the order of destruction and awakes. Asynchronous loads advance only as the world
 * steps, so those tests step frame by frame and watch the returned operation. The last test loads
 * the scenes of the game's own content folder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/SceneFixture.h"

using namespace testing_support;
using engine::Ref;
using engine::SceneObject;

namespace {

const std::string kScenesContent = TRAINSIM_TEST_CONTENT;

struct SceneManagerTest : ::testing::Test {
    SceneWorld w{kScenesContent};
    engine::SceneManager& scenes() { return w.world->scenes(); }
    // Lists names in the manager's own order. The persistent scene is not among them, which is why
    // a world with survivors can still report "Depot" alone.
    std::vector<std::string> loadedNames() {
        std::vector<std::string> out;
        for (engine::Scene* s : scenes().loadedScenes()) out.push_back(s->name);
        return out;
    }
};

}  // namespace

TEST_F(SceneManagerTest, ReadsTheBuildListAndGivesScenesTheirBuildIndex) {
    ASSERT_TRUE(scenes().loadBuildList()) << scenes().lastError().message();
    EXPECT_EQ((std::vector<std::string>{"Depot", "Yard", "Extra"}), scenes().buildList());
    EXPECT_EQ(1, scenes().buildIndexOf("Yard"));
    EXPECT_EQ(-1, scenes().buildIndexOf("Plain"));

    ASSERT_TRUE(scenes().loadScene(2)) << scenes().lastError().message();
    EXPECT_EQ("Extra", scenes().activeScene()->name);
    EXPECT_EQ(2, scenes().activeScene()->buildIndex);
    ASSERT_TRUE(scenes().loadScene("Plain"));
    EXPECT_EQ(-1, scenes().activeScene()->buildIndex);

    // The list has three entries, so -1 and 3 lie just outside the valid range 0 to 2. -1 is also
    // what buildIndexOf returns for an unlisted scene, so passing that result on is refused.
    for (int bad : {-1, 3}) {
        EXPECT_FALSE(scenes().loadScene(bad));
        EXPECT_EQ("build.json", scenes().lastError().file);
        EXPECT_NE(std::string::npos, scenes().lastError().reason.find("no scene at build index " + std::to_string(bad)));
    }
    EXPECT_EQ("Plain", scenes().activeScene()->name) << "a refused load changes nothing";
}

TEST(SceneManagerBuildList, RefusesUnsafeOrRepeatedNames) {
    // Three of the cases begin with a valid name. The list must still end up empty, so a fault in
    // one entry rejects the whole file.
    struct Case {
        const char* json;
        const char* path;
        const char* reason;
    } cases[] = {
        {R"({"scenes": ["Splash", "../etc"]})", "/scenes/1", "refused scene name"},
        {R"({"scenes": ["Splash", "Splash"]})", "/scenes/1", "listed twice"},
        {R"({"scenes": ["Splash", 3]})", "/scenes/1", "expected a scene name"},
        {R"({"scene": []})", "/scene", "unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TempContent content;
        content.write("build.json", c.json);
        SceneWorld w(content.dir());
        EXPECT_FALSE(w.world->scenes().loadBuildList());
        EXPECT_EQ("build.json", w.world->scenes().lastError().file);
        EXPECT_EQ(c.path, w.world->scenes().lastError().path);
        EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find(c.reason));
        EXPECT_TRUE(w.world->scenes().buildList().empty());
    }
}

// A non-additive load destroys everything not marked to survive; references to it read
// null; survivors (made at run time or in scene data) stay, and the new scene is active.
TEST_F(SceneManagerTest, ANonAdditiveLoadDestroysEveryObjectThatDoesNotSurvive) {
    SceneObject& keeper = w.world->createObject("keeper");
    keeper.setSurvivesSceneLoads(true);
    // The child is not marked itself. It must survive because it hangs under a marked parent.
    SceneObject& keeperChild = w.world->createObject("keeper child", &keeper);
    // A Ref turns null when its object is destroyed, so it can be tested after the load, where a
    // plain pointer would dangle.
    Ref<SceneObject> loose(w.world->createObject("loose"));
    ASSERT_TRUE(scenes().loadScene("Yard")) << scenes().lastError().message();
    EXPECT_FALSE(loose) << "objects of the scene that was active go";
    Ref<SceneObject> carry(w.world->findObjectByDataId("carry"));
    Ref<SceneObject> yardProbe(w.world->findObjectByDataId("yardProbe"));
    ASSERT_TRUE(carry && yardProbe);

    ASSERT_TRUE(scenes().loadScene("Depot")) << scenes().lastError().message();
    EXPECT_FALSE(yardProbe);
    EXPECT_TRUE(carry) << "marked to survive in scene data";
    EXPECT_TRUE(Ref<SceneObject>(keeper));
    EXPECT_EQ(&keeper, keeperChild.parent());
    EXPECT_EQ("Depot", scenes().activeScene()->name);
    EXPECT_EQ((std::vector<std::string>{"Depot"}), loadedNames());
    // A survivor no longer belongs to the scene it came from, which is gone, but to the persistent
    // one.
    EXPECT_EQ(&scenes().persistentScene(), carry->scene());
    w.world.step(2);  // the world runs on with the survivors
    EXPECT_TRUE(carry);
}

// The old scene is gone before the new one wakes, so an awake never meets stale objects.
TEST_F(SceneManagerTest, TheOldSceneIsDestroyedBeforeTheNewOneWakes) {
    ASSERT_TRUE(scenes().loadScene("Extra"));
    w.journal().clear();
    ASSERT_TRUE(scenes().loadScene("Yard"));
    auto& j = w.journal();
    auto destroyed = std::find(j.begin(), j.end(), "extra.onDestroy");
    auto woke = std::find(j.begin(), j.end(), "carry.awake");
    // Both entries must be present before their positions are compared, because a missing one
    // yields the end iterator and the order would mean nothing.
    ASSERT_NE(j.end(), destroyed);
    ASSERT_NE(j.end(), woke);
    EXPECT_LT(destroyed, woke);
}

namespace {
// Asks for another scene while its own scene is being unloaded.
class LoadsOnDestroy : public engine::Component {
public:
    bool* resultOut = nullptr;
    void onDestroy() override {
        if (resultOut) *resultOut = engine().scenes().loadScene("Extra");
    }
};
}  // namespace

TEST_F(SceneManagerTest, ALoadAskedForWhileAnotherSwapsScenesIsRefused) {
    // Starts as true so that false proves two things: onDestroy ran, and the load it asked for was
    // refused.
    bool nested = true;
    w.world->createObject("old").addComponent<LoadsOnDestroy>().resultOut = &nested;
    ASSERT_TRUE(scenes().loadScene("Depot")) << scenes().lastError().message();
    EXPECT_FALSE(nested);
    EXPECT_TRUE(w.world->log().contains("while \"Depot\" is being loaded"));
    EXPECT_EQ("Depot", scenes().activeScene()->name);
    EXPECT_EQ((std::vector<std::string>{"Depot"}), loadedNames());
    EXPECT_NE(nullptr, w.world->findObjectByDataId("engine"));
    EXPECT_EQ(nullptr, w.world->findObjectByDataId("extra"));
    w.world.step();
}

TEST_F(SceneManagerTest, AnAdditiveLoadKeepsTheOtherScenesAndTheActiveScene) {
    ASSERT_TRUE(scenes().loadScene("Depot"));
    Ref<SceneObject> depotEngine(w.world->findObjectByDataId("engine"));
    ASSERT_TRUE(scenes().loadScene("Extra", /*additive=*/true)) << scenes().lastError().message();
    EXPECT_TRUE(depotEngine);
    EXPECT_EQ("Depot", scenes().activeScene()->name);
    EXPECT_EQ((std::vector<std::string>{"Depot", "Extra"}), loadedNames());
    SceneObject* extra = w.world->findObjectByDataId("extra");
    ASSERT_NE(nullptr, extra);
    EXPECT_EQ(scenes().sceneByName("Extra"), extra->scene()) << "additive objects belong to their own scene";
    // The additive scene is made active first, so unloading it also shows that the active role
    // falls back to the scene that remains.
    ASSERT_TRUE(scenes().setActiveScene(scenes().sceneByName("Extra")));
    // Unloading the additive scene alone leaves the first one.
    scenes().unloadScene(*scenes().sceneByName("Extra"));
    EXPECT_TRUE(depotEngine);
    EXPECT_EQ("Depot", scenes().activeScene()->name);
}

TEST_F(SceneManagerTest, SceneLoadedIsCalledAfterEachLoadWithTheScene) {
    std::vector<std::string> seen;
    // The suffix would appear if the callback ran before any awake had been journalled, and the
    // comparison at the end would then fail. The failed load adds no entry.
    scenes().sceneLoaded = [&](const engine::Scene& s) {
        // Called after the scene woke: its objects are there.
        seen.push_back(s.name + (w.journal().empty() ? " (not awake)" : ""));
    };
    ASSERT_TRUE(scenes().loadScene("Depot"));
    ASSERT_TRUE(scenes().loadScene("Extra", true));
    EXPECT_FALSE(scenes().loadScene("Nowhere"));
    EXPECT_EQ((std::vector<std::string>{"Depot", "Extra"}), seen);
}

// Progress climbs to 0.9 and holds there while activation is held; nothing of the scene
// exists until it is allowed; then it finishes over a few frames.
TEST_F(SceneManagerTest, AnAsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
    SceneObject& before = w.world->createObject("before");
    Ref<SceneObject> beforeRef(before);
    auto op = scenes().loadSceneAsync("Depot");
    // Set before the first step, since the operation makes no progress until the world advances.
    op->allowSceneActivation = false;
    int completions = 0;
    op->completed = [&](engine::AsyncOperation& o) {
        ++completions;
        EXPECT_TRUE(o.isDone());
        EXPECT_NE(nullptr, w.world->findObjectByDataId("engine"));
    };
    EXPECT_EQ(0.0f, op->progress());
    float last = 0;
    // Progress must rise on each of three frames and has reached 0.9 by the last. The 30 steps
    // after that show it is held there, not merely slow.
    for (int frame = 0; frame < 3; ++frame) {
        w.world.step();
        EXPECT_GT(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(0.9f, op->progress());
    w.world.step(30);
    EXPECT_FLOAT_EQ(0.9f, op->progress());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(nullptr, w.world->findObjectByDataId("engine"));
    EXPECT_TRUE(beforeRef);
    EXPECT_EQ(0, completions);

    op->allowSceneActivation = true;
    int frames = 0;
    // The limit of ten frames makes a load that never finishes fail the test instead of hanging
    // it.
    while (!op->isDone() && frames < 10) {
        w.world.step();
        ++frames;
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_GE(frames, 2) << "activation takes a few frames, not none";
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(1.0f, op->progress());
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(beforeRef) << "a non-additive async load swaps scenes when it finishes";
    EXPECT_EQ("Depot", scenes().activeScene()->name);
    // Further frames must not report the completion a second time.
    w.world.step(3);
    EXPECT_EQ(1, completions);
}

TEST_F(SceneManagerTest, AnAsyncAdditiveLoadByBuildIndexKeepsTheActiveScene) {
    ASSERT_TRUE(scenes().loadScene("Depot"));
    // Index 2 stands for "Extra" in the build list, and no separate call to read the list is made
    // first.
    auto op = scenes().loadSceneAsync(2, /*additive=*/true);
    ASSERT_TRUE(w.world.stepUntil([&] { return op->isDone(); }, 20));
    EXPECT_FALSE(op->failed()) << op->error().message();
    EXPECT_EQ("Depot", scenes().activeScene()->name);
    EXPECT_NE(nullptr, w.world->findObjectByDataId("engine"));
    EXPECT_NE(nullptr, w.world->findObjectByDataId("extra"));
}

TEST_F(SceneManagerTest, AFailedAsyncLoadCompletesWithItsErrorOnALaterFrame) {
    ASSERT_TRUE(scenes().loadScene("Extra"));
    for (bool byIndex : {false, true}) {
        auto op = byIndex ? scenes().loadSceneAsync(9) : scenes().loadSceneAsync("Nowhere");
        engine::LoadError seen;
        // The callback can be attached after the load has started because even an immediate
        // failure is delivered on a later frame.
        op->completed = [&](engine::AsyncOperation& o) { seen = o.error(); };
        EXPECT_FALSE(op->isDone()) << "never inside the call that starts it";
        ASSERT_TRUE(w.world.stepUntil([&] { return op->isDone(); }, 20));
        EXPECT_TRUE(op->failed());
        EXPECT_FALSE(seen.reason.empty());
        // A bad index is a fault of the build list, while an unknown name is reported against the
        // scene file that was looked for.
        EXPECT_EQ(byIndex ? "build.json" : "scenes/Nowhere.json", seen.file);
    }
    EXPECT_NE(nullptr, w.world->findObjectByDataId("extra")) << "failed loads leave the scene";
}

// The game's own content folder: every scene of its build list exists and parses. Without
// the game's component types a scene may only fail for wanting them.
TEST(SceneManagerContent, EveryShippedBuildListSceneExistsAndParses) {
    engine::EngineOptions o = World::defaultOptions();
    o.contentDir = TRAINSIM_SOURCE_CONTENT;
    World w(std::move(o));
    ASSERT_TRUE(w->scenes().loadBuildList()) << w->scenes().lastError().message();
    ASSERT_FALSE(w->scenes().buildList().empty());
    for (int i = 0; i < static_cast<int>(w->scenes().buildList().size()); ++i) {
        if (w->scenes().loadScene(i)) {
            EXPECT_EQ(i, w->scenes().activeScene()->buildIndex);
            continue;
        }
        // A scene that needs component types cannot load here, so that one reason is accepted. Any
        // other, such as a missing file or a syntax error, fails the test.
        EXPECT_NE(std::string::npos, w->scenes().lastError().reason.find("no component registry"))
            << w->scenes().lastError().message();
    }
}
