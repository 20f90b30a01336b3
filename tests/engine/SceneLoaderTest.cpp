/*
 * Loads scenes and templates from JSON content folders into a world and checks what gets built, in
 * which order it wakes and what a failed load reports. Faulty input comes mainly from a table or
 * from files written to a temporary folder, while the larger valid scenes come from the test
 * content folder. A failure is read from the scene manager's last error as file, JSON path and
 * reason, and must leave no objects behind. Successful loads are checked by finding objects by
 * data id and reading their components. The journal records awakes, so an empty one shows that
 * nothing woke.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/JsonFieldReader.h"
#include "engine/SceneLoader.h"
#include "support/SceneFixture.h"

using namespace testing_support;
using engine::SceneObject;

namespace {

const std::string kContent = TRAINSIM_TEST_CONTENT;

// Gives each test its own world over the shared test content, so objects and journal entries do
// not carry over from one test to the next.
struct SceneLoaderTest : ::testing::Test {
    SceneWorld w{kContent};
    engine::Engine& e() { return w.world.engine(); }
};

// One malformed scene and what its error must say.
struct BadScene {
    const char* label;
    const char* json;
    // A JSON pointer into the file, with indexes counted from zero: /objects/0/components/1/type
    // is the type of the first object's second component. A lone slash is expected for faults of
    // the document as a whole.
    const char* path;
    const char* reason;  // a fragment of the reason
};

// Each object here parses; the fault is in the one place `path` names.
const BadScene kBadScenes[] = {
    {"bad JSON", "{\n  \"objects\": [\n    {\"id\": \"a\",, \"name\": \"x\"}\n  ]\n}", "/", "bad JSON at line 3, column 16"},
    {"not an object", "[1, 2]", "/", "expected an object"},
    {"no objects", "{}", "/", "missing \"objects\""},
    {"unknown top-level key", R"({"objects": [], "root": "a"})", "/root", "unknown key \"root\""},
    {"unknown object key", R"({"objects": [{"id": "a", "compnents": []}]})", "/objects/0/compnents", "unknown key \"compnents\""},
    {"unknown component type",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe"}, {"type": "Locomotiv"}]}]})",
     "/objects/0/components/1/type", "unknown component type \"Locomotiv\""},
    {"missing component type", R"({"objects": [{"id": "a", "components": [{"fields": {}}]}]})",
     "/objects/0/components/0", "missing \"type\""},
    {"unknown field", R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
     "/objects/0/components/0/fields/sped", "unknown field \"sped\" of Probe"},
    {"late fault after a survivor was made",
     R"({"objects": [{"id": "a", "survivesSceneLoads": true}, {"id": "b", "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
     "/objects/1/components/0/fields/sped", "unknown field \"sped\" of Probe"},
    {"wrong type", R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}]})",
     "/objects/0/components/0/fields/speed", "expected a number"},
    {"wrong type in a list",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"list": [1, 2.5]}}]}]})",
     "/objects/0/components/0/fields/list/1", "expected a whole number"},
    {"unknown field of a nested record",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"tuning": {"gian": 1}}}]}]})",
     "/objects/0/components/0/fields/tuning/gian", "unknown field \"gian\""},
    {"unknown enum name", R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"mode": "Fly"}}]}]})",
     "/objects/0/components/0/fields/mode", "unknown enum name \"Fly\""},
    {"wrong object key type", R"({"objects": [{"id": "a", "active": "yes"}]})", "/objects/0/active", "expected true or false"},
    {"bad transform", R"({"objects": [{"id": "a", "transform": {"position": [1, 2]}}]})", "/objects/0/transform/position",
     "expected 3 numbers"},
    {"dangling reference",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"other": {"ref": "ghost"}}}]}]})",
     "/objects/0/components/0/fields/other", "dangling reference to \"ghost\""},
    {"reference to a missing component",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"target": {"ref": "a"}}}]}]})",
     "/objects/0/components/0/fields/target", "no component of the referenced type"},
    {"dangling bound-call target",
     R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"onFire": [{"target": "ghost", "call": "Hit", "arg": 1}]}}]}]})",
     "/objects/0/components/0/fields/onFire/0/target", "dangling reference to \"ghost\""},
    {"bound call without its argument",
     R"({"objects": [{"id": "a", "components": [{"type": "ProbeTarget"}, {"type": "Probe", "fields": {"onFire": [{"target": "a", "call": "Hit"}]}}]}]})",
     "/objects/0/components/1/fields/onFire/0", "needs an \"arg\""},
    {"missing asset", R"({"objects": [{"id": "a", "components": [{"type": "Probe", "fields": {"clip": "whistle"}}]}]})",
     "/objects/0/components/0/fields/clip", "missing asset clip \"whistle\""},
    {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "b"}, {"id": "a"}]})", "/objects/2/id",
     "duplicate id \"a\" (first at /objects/0)"},
    {"dangling parent", R"({"objects": [{"id": "a", "parent": "nobody"}]})", "/objects/0/parent",
     "dangling reference to parent \"nobody\""},
    {"parent cycle", R"({"objects": [{"id": "r"}, {"id": "a", "parent": "b"}, {"id": "b", "parent": "a"}]})",
     "/objects/1/parent", "parent cycle: \"a\" -> \"b\" -> \"a\""},
    {"own parent", R"({"objects": [{"id": "a", "parent": "a"}]})", "/objects/0/parent", "parent cycle"},
};

}  // namespace

// Every malformed file stops the load with file, path and reason, and leaves no trace:
// no object of it exists, nothing of it woke, and the scene that was there stays.
TEST(SceneLoaderErrors, NameFilePathAndReasonAndLeaveNothingHalfLoaded) {
    for (const BadScene& c : kBadScenes) {
        SCOPED_TRACE(c.label);
        TempContent content;
        // One valid clip exists, so the missing-asset case fails because "whistle" is not among
        // the assets and not because the asset file is absent.
        content.write("assets.json", R"({"clip": [{"name": "horn", "length": 1}]})");
        // The id "keep" occurs in none of the bad scenes, so finding it after the failure proves
        // that this scene's object is still there.
        content.write("scenes/Good.json", R"({"objects": [{"id": "keep", "components": [{"type": "Probe"}]}]})");
        content.write("scenes/Bad.json", c.json);
        SceneWorld w(content.dir());
        ASSERT_TRUE(w.world->scenes().loadScene("Good")) << w.world->scenes().lastError().message();
        // Loading the good scene has already written to the journal. It is emptied here so that
        // any later entry must come from the bad load.
        w.journal().clear();
        const size_t before = w.world->objects().size();

        EXPECT_FALSE(w.world->scenes().loadScene("Bad"));
        const engine::LoadError& err = w.world->scenes().lastError();
        EXPECT_EQ("scenes/Bad.json", err.file);
        EXPECT_EQ(c.path, err.path);
        EXPECT_NE(std::string::npos, err.reason.find(c.reason)) << err.reason;

        w.world.step();  // destruction finishes, dead objects leave the list
        EXPECT_EQ(before, w.world->objects().size());
        EXPECT_EQ(nullptr, w.world->findObjectByDataId("a"));
        EXPECT_TRUE(w.journal().empty()) << w.journal().front();
        ASSERT_NE(nullptr, w.world->scenes().activeScene());
        EXPECT_EQ("Good", w.world->scenes().activeScene()->name);
        EXPECT_NE(nullptr, w.world->findObjectByDataId("keep"));
        // The failed scene must not stay registered under its name either, even without objects.
        EXPECT_EQ(nullptr, w.world->scenes().sceneByName("Bad"));
    }
}

// Names that could leave the content folder are refused even when the file they point at
// exists and is a valid scene.
TEST(SceneLoaderErrors, RefuseNamesThatAreNotPlainFileStems) {
    // Both files really exist where some of the names lead: from the scenes folder, "../Outside"
    // reaches the first and "sub/Inner" the second. A loader that merely tried to open the path
    // would therefore succeed.
    TempContent content;
    const std::string valid = R"({"objects": [{"id": "escaped"}]})";
    content.write("Outside.json", valid);
    content.write("scenes/sub/Inner.json", valid);
    SceneWorld w(content.dir());
    const std::string absolute = content.dir() + "/Outside";
    // The c_str() call gives the braced list a single element type, const char*, which a mix of
    // literals and std::string would not have. The loop variable then turns each entry into a
    // string.
    for (const std::string name : {"../Outside", "..", "sub/Inner", "sub\\Inner", absolute.c_str(), "", ".hidden", "C:Outside"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w.world->scenes().loadScene(name));
        EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find("refused scene name"))
            << w.world->scenes().lastError().message();
        EXPECT_EQ(nullptr, w.world->scenes().instantiateTemplate(name));
        EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find("refused template name"));
    }
    // Both files declare this id, so its absence shows that neither was loaded by any of the
    // names, as a scene or as a template.
    EXPECT_EQ(nullptr, w.world->findObjectByDataId("escaped"));
}

TEST(SceneLoaderErrors, AMissingFileNamesTheFileItLookedFor) {
    SceneWorld w(kContent);
    // The bare name is expanded with a folder and an extension, and the error reports that
    // expanded form relative to the content folder. Scenes and templates differ in the folder, as
    // the second half of the test shows.
    EXPECT_FALSE(w.world->scenes().loadScene("Nowhere"));
    EXPECT_EQ("scenes/Nowhere.json", w.world->scenes().lastError().file);
    EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find("missing file"));
    EXPECT_EQ(nullptr, w.world->scenes().instantiateTemplate("Nowhere"));
    EXPECT_EQ("templates/Nowhere.json", w.world->scenes().lastError().file);
}

TEST(SceneLoaderErrors, ComponentsWithoutARegistryFailClearlyButPlainScenesLoad) {
    TempContent content;
    content.write("scenes/Parts.json", R"({"objects": [{"id": "a", "components": [{"type": "Probe"}]}]})");
    content.write("scenes/Plain.json", R"({"objects": [{"id": "ground"}, {"id": "sky", "parent": "ground"}]})");
    SceneWorld w(content.dir(), /*withRegistry=*/false);
    // The type "Probe" is valid in the other tests. Here it fails because there is no registry to
    // make it, and the path points at the type that could not be made.
    EXPECT_FALSE(w.world->scenes().loadScene("Parts"));
    EXPECT_EQ("/objects/0/components/0/type", w.world->scenes().lastError().path);
    EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find("no component registry: cannot make component \"Probe\""));
    // This scene has no components, so the registry is not needed. It also shows that the failed
    // load before it does not block a later one.
    EXPECT_TRUE(w.world->scenes().loadScene("Plain")) << w.world->scenes().lastError().message();
    EXPECT_NE(nullptr, w.world->findObjectByDataId("sky"));
}

TEST(SceneLoaderErrors, BadAssetFilesFailTheLoadAndAddNoAssetOfTheFile) {
    // In the first two cases a valid "horn" comes before the fault. The check for an empty asset
    // store at the end of the loop makes sure that such an entry is not kept when the rest of its
    // file is refused.
    struct Case {
        const char* assets;
        const char* path;
        const char* reason;
    } cases[] = {
        {R"({"clip": [{"name": "horn", "length": 1}], "sound": []})", "/sound", "unknown asset kind \"sound\""},
        {R"({"clip": [{"name": "horn"}, {"name": "horn"}]})", "/clip/1/name", "duplicate clip asset \"horn\""},
        {R"({"clip": [{"name": "horn", "length": "long"}]})", "/clip/0/length", "expected a number"},
        {R"({"clip": [{"length": 1}]})", "/clip/0", "needs a \"name\""},
        {R"({"clip": {"name": "horn"}})", "/clip", "expected a list of assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets);
        TempContent content;
        content.write("assets.json", c.assets);
        // The scene itself is valid and empty, so the failure can come from nothing but the asset
        // file, which the error must name in place of the scene.
        content.write("scenes/Empty.json", R"({"objects": []})");
        SceneWorld w(content.dir());
        EXPECT_FALSE(w.world->scenes().loadScene("Empty"));
        const engine::LoadError& err = w.world->scenes().lastError();
        EXPECT_EQ("assets.json", err.file);
        EXPECT_EQ(c.path, err.path);
        EXPECT_NE(std::string::npos, err.reason.find(c.reason)) << err.reason;
        EXPECT_TRUE(w.world->assets().all().empty());
    }
}

// Every object, component, field and reference exists before the first awake: an awake
// reads a reference to an object declared after it, and that object's fields.
TEST_F(SceneLoaderTest, BuildsTheWholeSceneBeforeAnyAwakeAndWakesParentsFirstInFileOrder) {
    ASSERT_TRUE(e().scenes().loadScene("Depot")) << e().scenes().lastError().message();
    // The signal wakes last, yet the engine's entry already shows hits=5 from it, so its fields
    // were filled before any awake ran. The yard comes before its child, the lamp.
    EXPECT_EQ((std::vector<std::string>{"yard.awake", "lamp.awake", "engine.awake other=lamp target.hits=5",
                                        "engine.awake", "signal.awake"}),
              w.journal());
}

TEST_F(SceneLoaderTest, ReadsEveryFieldKind) {
    ASSERT_TRUE(e().scenes().loadScene("Depot")) << e().scenes().lastError().message();
    Probe* p = w.componentOn<Probe>("engine");
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(42, p->count);
    EXPECT_FLOAT_EQ(12.5f, p->speed);
    EXPECT_EQ("shunter", p->label);
    EXPECT_EQ(ProbeMode::Run, p->mode);
    EXPECT_EQ(ProbeLevel::High, p->level);
    EXPECT_EQ(engine::Vector3(1, 2, 3), p->offset);
    EXPECT_FLOAT_EQ(1.0f, p->tint.r);
    EXPECT_FLOAT_EQ(0.0f, p->tint.g);
    // Alpha is expected as an eight-bit channel scaled to the range 0 to 1: 128 / 255 is about
    // 0.502, not exactly one half.
    EXPECT_NEAR(128.0f / 255.0f, p->tint.a, 1e-6);
    EXPECT_EQ((std::vector<int>{3, 1, 2}), p->list);
    EXPECT_FLOAT_EQ(0.25f, p->tuning.gain);
    EXPECT_EQ(4, p->tuning.steps);
    // References are compared by address: the field must lead to the very object or component that
    // a lookup in the live scene returns.
    EXPECT_EQ(e().findObjectByDataId("lamp"), p->other.get());
    EXPECT_EQ(w.componentOn<engine::Component>("signal"), p->target.get());
    ASSERT_NE(nullptr, p->clip);
    // The field and the asset store must give the same pointer, so components naming the same clip
    // share one asset.
    EXPECT_EQ(e().assets().get<ProbeClip>("horn"), p->clip);
    EXPECT_FLOAT_EQ(1.5f, p->clip->length);
    // Counts the bound calls read from the scene data. What such a call does when fired is checked
    // in a separate test.
    EXPECT_EQ(1u, p->onFire.boundCallCount());
}

TEST_F(SceneLoaderTest, AppliesObjectKeysWithLocalTransformsUnderTheParent) {
    ASSERT_TRUE(e().scenes().loadScene("Depot")) << e().scenes().lastError().message();
    SceneObject* lamp = e().findObjectByDataId("lamp");
    SceneObject* yard = e().findObjectByDataId("yard");
    ASSERT_TRUE(lamp && yard);
    EXPECT_EQ(yard, lamp->parent());
    EXPECT_EQ("lamp", lamp->name()) << "the name defaults to the id";
    EXPECT_EQ("Yard", yard->name());
    EXPECT_EQ("Light", lamp->tag());
    // The file's position is taken as local to the parent. In world space the parent's scale
    // applies first and then its position: 1 * 2 + 10 = 12.
    EXPECT_EQ(engine::Vector3(1, 0, 0), lamp->transform().localPosition());
    engine::Vector3 world = lamp->transform().position();
    EXPECT_NEAR(12.0f, world.x, 1e-4) << "local [1,0,0] under a parent at x=10 scaled by 2";
    EXPECT_NEAR(90.0f, lamp->transform().localEulerAngles().y, 1e-3);
    SceneObject* shed = e().findObjectByDataId("shed");
    ASSERT_NE(nullptr, shed);
    // The shed is found by its data id although it is inactive, so this lookup is not limited to
    // active objects.
    EXPECT_FALSE(shed->activeSelf());
    SceneObject* engineObject = e().findObjectByDataId("engine");
    ASSERT_NE(nullptr, engineObject);
    // The component lookup also returns disabled components. If it skipped them, the pointer would
    // be null and the enabled state could not be checked.
    auto* disabled = engineObject->component<ProbeTarget>();
    ASSERT_NE(nullptr, disabled);
    EXPECT_FALSE(disabled->enabled());
    EXPECT_EQ("ProbeTarget", disabled->typeName());
}

// A bound call runs the described operation on the target with its constant argument.
TEST_F(SceneLoaderTest, BoundEventCallsRunTheOperationWithTheirArgument) {
    ASSERT_TRUE(e().scenes().loadScene("Depot")) << e().scenes().lastError().message();
    Probe* p = w.componentOn<Probe>("engine");
    ProbeTarget* signal = w.componentOn<ProbeTarget>("signal");
    ASSERT_TRUE(p && signal);
    p->Fire();
    p->Fire();
    // The scene data sets hits to 5, and each of the two Fire calls adds the bound argument 3,
    // which makes 11.
    EXPECT_EQ(5 + 3 + 3, signal->hits);
}

// Each instantiation resolves its ids in its own scope.
TEST_F(SceneLoaderTest, TemplatesInstantiatedTwiceReferToTheirOwnObjects) {
    SceneObject& train = e().createObject("train");
    // The parent is moved away from the origin so that the world position shows whether the
    // template was placed relative to it. The x of 100 checked below comes from the train, and the
    // z of 20 from the wagon's own offset.
    train.transform().setPosition({100, 0, 0});
    SceneObject* first = e().scenes().instantiateTemplate("Wagon", &train);
    SceneObject* second = e().scenes().instantiateTemplate("Wagon", &train);
    ASSERT_TRUE(first && second) << e().scenes().lastError().message();
    ASSERT_NE(first, second);
    EXPECT_EQ("Wagon", first->name());
    EXPECT_EQ(&train, first->parent());
    EXPECT_EQ(2u, train.childCount());
    EXPECT_NEAR(100.0f, first->transform().position().x, 1e-4);
    EXPECT_NEAR(20.0f, first->transform().position().z, 1e-4);

    // Both copies use the same ids in the same file. If ids were looked up across the whole world,
    // both probes could end up pointing at one wagon's child.
    for (SceneObject* wagon : {first, second}) {
        auto* probe = wagon->component<Probe>();
        ASSERT_NE(nullptr, probe);
        ASSERT_EQ(1u, wagon->childCount());
        EXPECT_EQ(wagon->child(0), probe->other.get());
        EXPECT_EQ(wagon->child(0)->component<ProbeTarget>(), probe->target.get());
    }
    // Firing one copy's probe must reach that copy's child alone, so the hit counts become 1 and
    // 0.
    first->component<Probe>()->Fire();
    EXPECT_EQ(1, first->child(0)->component<ProbeTarget>()->hits);
    EXPECT_EQ(0, second->child(0)->component<ProbeTarget>()->hits);
}

TEST_F(SceneLoaderTest, ATemplateWithSeveralRootsIsRefused) {
    EXPECT_EQ(nullptr, e().scenes().instantiateTemplate("TwoRoots"));
    const engine::LoadError& err = e().scenes().lastError();
    EXPECT_EQ("templates/TwoRoots.json", err.file);
    EXPECT_EQ("/objects", err.path);
    // The reason lists the ids of the roots it found, so an author can see which object lacks a
    // parent.
    EXPECT_NE(std::string::npos, err.reason.find("exactly one root object; found 2 (\"a\", \"b\")")) << err.reason;
    // The step lets any pending destruction finish, so the lookup that follows sees the settled
    // state of the world.
    w.world.step();
    EXPECT_EQ(nullptr, e().findObjectByDataId("a"));
}

TEST(SceneLoaderTemplates, AFailedInstantiationLeavesNothingUnderItsParent) {
    TempContent content;
    // The first object is valid and the fault lies in its child, so the failure must also take
    // back the part that had nothing wrong with it.
    content.write("templates/Broken.json",
                  R"({"objects": [{"id": "top", "components": [{"type": "Probe"}]},
                                  {"id": "child", "parent": "top", "components": [{"type": "Probe", "fields": {"count": "many"}}]}]})");
    SceneWorld w(content.dir());
    SceneObject& holder = w.world->createObject("holder");
    EXPECT_EQ(nullptr, w.world->scenes().instantiateTemplate("Broken", &holder));
    EXPECT_EQ("/objects/1/components/0/fields/count", w.world->scenes().lastError().path);
    // No step runs between the failed call and these checks, so the holder must be free of
    // children and both ids unknown as soon as the call returns.
    EXPECT_EQ(0u, holder.childCount());
    EXPECT_EQ(nullptr, w.world->findObjectByDataId("top"));
    EXPECT_EQ(nullptr, w.world->findObjectByDataId("child"));
    EXPECT_TRUE(w.journal().empty());
}

TEST(SceneLoaderTemplates, ARootKeyMustNameTheRoot) {
    TempContent content;
    // The key names an object that exists but has a parent, so it cannot be the root. The reason
    // must name "top", which is the actual one.
    content.write("templates/Wrong.json", R"({"root": "child", "objects": [{"id": "top"}, {"id": "child", "parent": "top"}]})");
    SceneWorld w(content.dir());
    EXPECT_EQ(nullptr, w.world->scenes().instantiateTemplate("Wrong"));
    EXPECT_EQ("/root", w.world->scenes().lastError().path);
    EXPECT_NE(std::string::npos, w.world->scenes().lastError().reason.find("\"top\" is"));
}

// The scenario runner's `set` reads one value outside a load: ids resolve to live objects.
TEST_F(SceneLoaderTest, AOneOffJsonReaderSetsFieldsOfLiveComponents) {
    ASSERT_TRUE(e().scenes().loadScene("Depot")) << e().scenes().lastError().message();
    Probe* p = w.componentOn<Probe>("yard");
    // The probe on the yard is used because the fields set below are independent of how the scene
    // file filled them.
    ASSERT_NE(nullptr, p);
    const engine::TypeInfo* type = w.registry.find("Probe");
    ASSERT_NE(nullptr, type);

    const nlohmann::json ref = {{"ref", "signal"}};
    engine::LoadError err;
    // The caller supplies the file name and the starting path, because the value does not come
    // from a scene file. The engine is passed so that the id "signal" can be resolved among live
    // objects.
    auto reader = engine::makeJsonFieldReader(ref, e(), "scenario.json", "/steps/2/value", err);
    ASSERT_TRUE(type->field("other")->read(*p, *reader));
    EXPECT_EQ(e().findObjectByDataId("signal"), p->other.get());

    const nlohmann::json bad = {{"gain", "high"}};
    auto badReader = engine::makeJsonFieldReader(bad, e(), "scenario.json", "/steps/3/value", err);
    EXPECT_FALSE(type->field("tuning")->read(*p, *badReader));
    EXPECT_EQ("scenario.json", err.file);
    // The reader extends the given path with the nested field: /steps/3/value becomes
    // /steps/3/value/gain, which names the wrong value and not the whole record.
    EXPECT_EQ("/steps/3/value/gain", err.path);
    EXPECT_EQ("expected a number", err.reason);
}

TEST(SceneLoaderPaths, EscapeSlashAndTildeInJsonPointers) {
    // In a JSON pointer a tilde is written ~0 and a slash ~1, so a key containing a slash is not
    // read as two levels. With two replacement passes the tilde must go first, or the ~1 made from
    // a slash would become ~01.
    EXPECT_EQ("/fields/a~1b~0c", engine::JsonFieldReader::child("/fields", "a/b~c"));
    EXPECT_EQ("/objects/12", engine::JsonFieldReader::child("/objects", size_t{12}));
}
