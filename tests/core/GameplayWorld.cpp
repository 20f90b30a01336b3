/*
 * Builds an engine world for the gameplay tests and drives it frame by frame. Construction fills
 * the component registry and starts the world with it. boot() then loads the first scene and
 * brings up GameData, and enterGameplay() writes a choice into that GameData, loads the gameplay
 * scene and hands its GameManager the train rigs, so boot() has to come first. After that the run
 * helpers step frames until a condition holds or a log line appears, and the log helpers read back
 * what the components wrote.
 */
#include "GameplayWorld.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "audio/AudioRegistration.h"
#include "core/CoreRegistration.h"
#include "core/HudRegistration.h"
#include "engine/EngineRegistration.h"
#include "events/RaceManager.h"
#include "railway/LocomotiveRegistration.h"
#include "railway/RailwayRegistration.h"
#include "railway/SplineBasedLocomotive.h"
#include "ui/UiHelpersRegistration.h"

namespace core_testing {

namespace {

// Fills the caller's registry before the world exists, so that scene loading finds the component
// types by name. The options keep a pointer to the registry, not a copy, so it must live as long
// as the world.
engine::EngineOptions options(engine::ComponentRegistry& registry, std::unique_ptr<engine::StoredSettings> settings) {
    engine::registerEngine(registry);
    registerCore(registry);
    registerHud(registry);
    registerRailway(registry);
    registerLocomotive(registry);
    registerUiHelpers(registry);
    registerGameAudio(registry);
    registry.add<RaceManager>("RaceManager");
    engine::EngineOptions o = testing_support::World::defaultOptions();
    o.contentDir = TRAINSIM_TEST_CONTENT;
    o.registry = &registry;
    o.settings = std::move(settings);
    return o;
}

// The lines bootstrapLog() lets through. They are matched whole, so a longer line that merely
// contains "Mode" is left out.
constexpr std::array<std::string_view, 9> kBootstrapLines = {"Imhere",   "Mode",   "InMode",  "InMode1", "InMode2",
                                                             "InMode12", "Imhere2", "Imhere3", "Done"};

}  // namespace

// Members are initialised in declaration order. The registry is declared before the world, so it
// is already built when options() fills it here, and it is destroyed after the world.
GameplayWorld::GameplayWorld(std::unique_ptr<engine::StoredSettings> settings)
    : world(options(registry, std::move(settings))) {}

GameData& GameplayWorld::boot() {
    const bool loaded = eng().scenes().loadScene("Boot");
    // GoogleTest's ASSERT macros need a function returning void, so the helpers that return a
    // reference use EXPECT.
    EXPECT_TRUE(loaded) << eng().scenes().lastError().message();
    world.step();
    GameData* data = GameData::Instance.get();
    EXPECT_NE(data, nullptr);
    return *data;
}

void GameplayWorld::enterGameplay(const Choice& choice) {
    GameData* data = GameData::Instance.get();
    ASSERT_NE(data, nullptr) << "boot() first";
    // The choice is written before the load, so the gameplay scene's components find it in place
    // from the start.
    data->currentMode = choice.mode;
    data->currentLevel = choice.level;
    // An empty train leaves currentTrain as it was, for instance at the 0 that boot() set.
    if (choice.train) data->currentTrain = *choice.train;
    ASSERT_TRUE(eng().scenes().loadScene("GamePlayController")) << eng().scenes().lastError().message();

    // Built before the GameManager's first frame, as scene data would have them.
    GameManager& gm = gameManager();
    // The rigs go into gm.trains and rigs in the same order, so on a fresh world index 3 means
    // "Train 3" in both.
    for (int i = 0; i < kRigCount; ++i) {
        engine::SceneObject& rigObject = eng().createObject("Train " + std::to_string(i));
        // Switched off before its components are added; the locomotive is created as its child and
        // so sits under an inactive parent.
        rigObject.setActive(false);
        auto& rig = rigObject.addComponent<TrainManager>();
        engine::SceneObject& locomotive = eng().createObject("Locomotive " + std::to_string(i), &rigObject);
        rig.splineBasedLocomotive.reset(&locomotive.addComponent<RailroadSystem::SplineBasedLocomotive>());
        gm.trains.emplace_back(&rig);
        rigs.push_back(&rig);
    }
}

GameManager& GameplayWorld::gameManager() {
    GameManager* gm = eng().findObjectOfType<GameManager>(true);
    EXPECT_NE(gm, nullptr);
    return *gm;
}

UIManager& GameplayWorld::hud() {
    UIManager* ui = eng().findObjectOfType<UIManager>(true);
    EXPECT_NE(ui, nullptr);
    return *ui;
}

engine::SceneObject& GameplayWorld::object(std::string_view id) {
    engine::SceneObject* o = eng().findObjectByDataId(id);
    EXPECT_NE(o, nullptr) << "no object with id " << id;
    return *o;
}

// The condition is tested before the clock, so one that already holds costs no frame, and with 0
// seconds one frame still runs. The limit is in game time and advances only while the time scale
// is above 0.
bool GameplayWorld::runUntil(const std::function<bool()>& condition, double seconds) {
    const double end = now() + seconds;
    while (!condition()) {
        if (now() > end) return false;
        world.step();
    }
    return true;
}

// The search covers the whole log, so a line written before the call ends the wait at once.
bool GameplayWorld::runUntilLog(std::string_view text, double seconds) {
    return runUntil([&] { return logged(text); }, seconds);
}

// Game time is not negative, which leaves -1 free to mean "not found"; logged() relies on that.
double GameplayWorld::logTime(std::string_view text) {
    for (const engine::LogLine& line : eng().log().lines())
        if (line.text == text) return line.gameTime;
    return -1;
}

// Repeated lines are kept, so a bootstrap step that ran twice shows up twice.
std::vector<std::string> GameplayWorld::bootstrapLog() {
    std::vector<std::string> out;
    for (const engine::LogLine& line : eng().log().lines())
        if (std::find(kBootstrapLines.begin(), kBootstrapLines.end(), line.text) != kBootstrapLines.end())
            out.push_back(line.text);
    return out;
}

std::vector<std::string> GameplayWorld::warnings(std::string_view fragment) {
    std::vector<std::string> out;
    for (const engine::LogLine& line : eng().log().lines())
        if (line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos)
            out.push_back(line.text);
    return out;
}

}  // namespace core_testing
