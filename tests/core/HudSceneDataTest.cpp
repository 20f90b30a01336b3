/*
 * Checks that the HUD can be wired up from scene data. The first test takes a small JSON scene
 * through the registry, the asset loading and the scene builder, then clicks a button and looks at
 * what the bound HUD call did. The second asks the registry for HUD fields and operations by name,
 * without a world. Both depend on names held as strings, so renaming a registered field or
 * operation breaks scene data without a compile error.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/HudRegistration.h"
#include "core/UIManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineRegistration.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Button.h"
#include "support/SceneFixture.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// A HUD as scene data writes it: the driving canvas and speedometer, and a button whose
// click is bound to the HUD's operation.
const char* kHud = R"({"objects": [
  {"id": "hud", "name": "HUD", "components": [
     {"type": "UIManager", "fields": {"CanvasMain": {"ref": "canvas"}, "speedoMeter": {"ref": "speedo"},
                                      "isActivtyArea": true}}]},
  {"id": "canvas", "parent": "hud"},
  {"id": "speedo", "parent": "hud"},
  {"id": "hide", "components": [
     {"type": "Button", "fields": {"onClick": [
        {"target": "hud", "component": "UIManager", "call": "ActiveGamePlayUI", "arg": false},
        {"target": "hud", "component": "UIManager", "call": "ShowCustomAnalytics", "arg": "hud_hidden"}]}}]}
]})";

}  // namespace

TEST(HudSceneData, AButtonBoundInSceneDataDrivesTheHud) {
    // The content folder and the registry are declared ahead of the world that uses them, so they
    // are destroyed after it; the options hold only a pointer to the registry.
    TempContent content;
    content.write("assets.json", "{}");
    engine::ComponentRegistry registry;
    engine::registerEngine(registry);
    registerHud(registry);
    engine::EngineOptions o = World::defaultOptions();
    o.contentDir = content.dir();
    o.registry = &registry;
    World w{std::move(o)};
    engine::SceneLoader loader{w.engine()};
    engine::LoadError error;
    // A load failure has to end the test here, since the lookups below dereference objects that
    // would not have been built.
    ASSERT_TRUE(loader.loadAssets(error)) << error.message();
    auto doc = engine::SceneLoader::parse(kHud, "scenes/Hud.json", error);
    ASSERT_TRUE(doc && loader.buildScene(*doc, error)) << error.message();

    UIManager* hud = w->findObjectByDataId("hud")->component<UIManager>();
    ASSERT_NE(nullptr, hud);
    EXPECT_EQ(hud, UIManager::Instance.get());
    EXPECT_TRUE(hud->isActivtyArea);
    // One click is bound to two calls; the false argument of ActiveGamePlayUI is what hides the
    // canvas and the speedometer.
    ASSERT_TRUE(w->findObjectByDataId("hide")->component<engine::Button>()->click());
    EXPECT_FALSE(w->findObjectByDataId("canvas")->activeSelf());
    EXPECT_FALSE(w->findObjectByDataId("speedo")->activeSelf());
}

TEST(HudSceneData, EveryHudFieldAndOperationCanBeNamedInSceneData) {
    engine::ComponentRegistry registry;
    // Registering the HUD is enough here: the lookup by name needs no engine types and no scene.
    registerHud(registry);
    const engine::TypeInfo* type = registry.find("UIManager");
    ASSERT_NE(nullptr, type);
    // These spellings, odd ones included, are the ones scene data has to use; the message names
    // the field whose lookup gave null.
    for (const char* field :
         {"gameManager", "Fader", "CanvasMain", "EngineOn_Off", "controls", "speedoMeter", "openDoorBtn",
          "closeDoorBtn", "warningBtn", "CameraRotateBtn", "CameraChangeBtn", "acclectionHandle", "steeringCanvasG",
          "rotationCamImage", "rotationl_On_Sprite", "rotationl_Off_Sprite", "musicBtn", "musicOn_Sprite",
          "musicOff_Sprite", "fakeLoading", "pausePanel", "CompletePanel", "FailPanel", "loading", "rewardAmountText",
          "speedNeedle", "rpmNeedle", "fuelNeedle", "heatNeedle", "waterNeedle", "heatIndicator", "waterIndicator",
          "greenIndicator", "redIndicator", "traficSignManager", "tutorial", "sliptutorial", "one", "two", "three",
          "go", "raceCompletePanel", "gp_YouWin", "gp_YouLose", "titleImg", "youWin", "youLose", "racerewardText",
          "ActivityCompletedPanel", "isActivtyArea", "music"})
        EXPECT_NE(nullptr, type->field(field)) << field;
    for (const char* op : {"ActiveGamePlayUI", "OpenDoors", "CloseDoors", "GiveLeaveWarning", "ActivityCompleted",
                           "Continue", "PauseClick", "ResumeGame", "MusicClick", "OnMusic", "OffMusic",
                           "SetMusicOnstart", "WaterHandle", "SpeedHandle", "ShowCustomAnalytics"})
        EXPECT_NE(nullptr, type->method(op)) << op;
}
