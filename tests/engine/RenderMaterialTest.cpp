/*
 * Checks how materials are loaded, shared between renderers and copied for a single one, and how
 * scene data reaches the render settings. Materials come from JSON through the registered asset
 * factory. Renderers name the same shared object until material() or materials() gives one its own
 * copy, so a write reaches either all sharers or only that renderer.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderSettings.h"
#include "support/JsonFieldReader.h"
#include "support/World.h"

using namespace testing_support;
using engine::Color;
using engine::Material;
using engine::MeshRenderer;

namespace {

// Returns null if the factory refuses the data, since the cast of a null pointer stays null. The
// error list is replaced, not extended, so a vector reused for a second load counts only that
// load's errors.
std::shared_ptr<Material> loadMaterial(const char* text, std::vector<std::string>* errors = nullptr) {
    engine::ComponentRegistry registry;
    engine::registerRender(registry);
    nlohmann::json j = nlohmann::json::parse(text);
    JsonFieldReader r(j);
    auto a = (*registry.assetFactory("material"))(r);
    if (errors) *errors = r.errors();
    return std::dynamic_pointer_cast<Material>(a);
}

struct MaterialSharing : ::testing::Test {
    World w;
    std::shared_ptr<Material> body = loadMaterial(
        R"({"name": "Body", "shader": "Train", "floats": {"_DirtAmount": 0, "_Shine": 0.47}, "colors": {"_Color": "#ff0000"}})");
    // Refers into the world and is set up from it, so the world has to be declared above: members
    // are initialised in order of declaration.
    MeshRenderer& engineMesh = w->createObject("engine").addComponent<MeshRenderer>();
    MeshRenderer& wagonMesh = w->createObject("wagon").addComponent<MeshRenderer>();

    MaterialSharing() {
        engineMesh.setSharedMaterial(body);
        wagonMesh.setSharedMaterial(body);
    }
};

TEST_F(MaterialSharing, ChangingASharedMaterialChangesEveryRendererThatNamesIt) {
    ASSERT_TRUE(body);
    EXPECT_EQ(body->color(), Color(1, 0, 0, 1));
    engineMesh.sharedMaterial()->setFloat("_DirtAmount", 0.45f);
    EXPECT_FLOAT_EQ(wagonMesh.sharedMaterial()->getFloat("_DirtAmount"), 0.45f);
    EXPECT_EQ(wagonMesh.sharedMaterial(), body);
}

TEST_F(MaterialSharing, MaterialGivesOneRendererItsOwnCopyOnceAndLeavesTheOthersShared) {
    // The first call makes the copy and puts it in the renderer's slot, so sharedMaterial()
    // returns the copy from then on.
    auto own = engineMesh.material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, body);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_FLOAT_EQ(own->getFloat("_Shine"), 0.47f) << "the copy starts with every property";
    EXPECT_TRUE(own->hasProperty("_DirtAmount"));
    own->setFloat("_Shine", 0);
    EXPECT_FLOAT_EQ(body->getFloat("_Shine"), 0.47f);
    EXPECT_FLOAT_EQ(wagonMesh.sharedMaterial()->getFloat("_Shine"), 0.47f);

    EXPECT_EQ(engineMesh.material(), own) << "one copy per renderer, not one per call";
    EXPECT_EQ(engineMesh.sharedMaterial(), own);
    EXPECT_TRUE(engineMesh.hasInstance(0));
    // Assigning a shared material drops the private copy, even when it is the one the copy was
    // made from.
    engineMesh.setSharedMaterial(body);
    EXPECT_FALSE(engineMesh.hasInstance(0));
    EXPECT_NE(engineMesh.material(), own) << "a new shared material gets a new copy";
}

TEST_F(MaterialSharing, MaterialsCopiesEverySlotAndARendererWithoutOneGetsNone) {
    auto glass = std::make_shared<Material>("Glass");
    // Afterwards sharedMaterials() returns the copies, while engineMesh still holds the original
    // body.
    wagonMesh.setSharedMaterials({body, glass});
    auto copies = wagonMesh.materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1]->name(), "Glass (Instance)");
    EXPECT_EQ(wagonMesh.sharedMaterials(), copies);
    EXPECT_EQ(engineMesh.sharedMaterial(), body);

    auto& bare = w->createObject("bare").addComponent<MeshRenderer>();
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_TRUE(bare.materials().empty());
}

TEST(Material, HasPropertyAnswersForTheShadersPropertiesOnly) {
    auto m = loadMaterial(R"({"name": "Seat", "floats": {"_Shine": 0.2}})");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->hasProperty("_Shine"));
    EXPECT_FALSE(m->hasProperty("_DirtAmount"));
    // A float that is not set reads as 0, and a colour that is not set reads as clear, so
    // hasProperty is the way to tell a missing value from a real zero.
    EXPECT_EQ(m->getFloat("_DirtAmount"), 0.0f);
    m->setFloat("_DirtAmount", 0.45f);
    EXPECT_FLOAT_EQ(m->getFloat("_DirtAmount"), 0.45f) << "written values read back";
    EXPECT_FALSE(m->hasProperty("_DirtAmount")) << "but the shader does not gain the property";
    // A copy taken after the write does not gain the property either.
    EXPECT_FALSE(m->instanceCopy()->hasProperty("_DirtAmount"));
    EXPECT_EQ(m->getColor("_Color"), Color::clear());
    m->setColor(Color::green());
    EXPECT_EQ(m->color(), Color::green());
    EXPECT_FALSE(m->hasProperty("_Color"));
}

TEST(Material, BadPropertyValuesAreRefusedWithTheirPath) {
    std::vector<std::string> errors;
    EXPECT_FALSE(loadMaterial(R"({"name": "X", "colors": {"_Color": "#ggg000"}})", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("colors._Color"), std::string::npos) << errors[0];
    // A list where an object is expected; the single error also shows that the one from the first
    // load is gone.
    EXPECT_FALSE(loadMaterial(R"({"name": "X", "floats": [0.5]})", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("floats"), std::string::npos) << errors[0];
}

TEST(RenderSettings, SceneDataSetsTheSkyEachTimeItsSettingsAreEnabled) {
    World w;
    auto day = std::make_shared<Material>("Day");
    w->assets().add("material", day);
    auto& holder = w->createObject("lighting");
    // Inactive before the component is added, so its settings are not applied until the fields
    // have been read and another sky is in place.
    holder.setActive(false);
    auto& settings = holder.addComponent<engine::SceneRenderSettings>();
    engine::TypeInfo info;
    engine::Describe<engine::SceneRenderSettings> d(info);
    engine::SceneRenderSettings::describe(d);
    nlohmann::json sky = "Day", fog = true, missing = "Dusk";
    JsonFieldReader skyReader(sky, &w->assets()), fogReader(fog), missingReader(missing, &w->assets());
    // The sky is given by asset name and looked up in the world's assets, which is why this reader
    // gets them and the one for the plain fog flag does not.
    ASSERT_TRUE(info.field("skybox")->read(settings, skyReader));
    ASSERT_TRUE(info.field("fog")->read(settings, fogReader));
    // No asset is called "Dusk", so the read fails and names it. The field keeps "Day", as the
    // check after enabling shows.
    EXPECT_FALSE(info.field("skybox")->read(settings, missingReader));
    ASSERT_EQ(missingReader.errors().size(), 1u);
    EXPECT_NE(missingReader.errors()[0].find("Dusk"), std::string::npos);

    auto& rs = w->service<engine::RenderSettings>();
    // Puts a different sky in place first, so finding "Day" afterwards proves that enabling the
    // holder replaced it.
    rs.setSkybox(std::make_shared<Material>("Menu"));
    holder.setActive(true);
    EXPECT_EQ(rs.skybox(), day);
    EXPECT_TRUE(rs.fog());
}

}  // namespace
