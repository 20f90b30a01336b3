#pragma once
// A world over tests/core/content with every game type the gameplay scene needs: the boot
// scene's GameData, the gameplay scene loaded through the scene manager, and nine train
// rigs built in code (the rig has no scene description of its own yet).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "support/World.h"

namespace core_testing {

// The menus' hand-off into the gameplay scene. An empty train keeps GameData's value.
struct Choice {
    int mode = 0;
    int level = 0;
    std::optional<int> train = 0;
};

class GameplayWorld {
public:
    static constexpr int kRigCount = 9;
    // One frame, and a little slack for float time stamps.
    static constexpr double kFrameTolerance = 1.5 / 60.0;

    explicit GameplayWorld(std::unique_ptr<engine::StoredSettings> settings = nullptr);

    engine::Engine& eng() { return world.engine(); }
    engine::Engine* operator->() { return &world.engine(); }

    // Loads the boot scene and runs its first frame (GameData seeds and loads the colours).
    GameData& boot();
    // Writes the choice into GameData, loads the gameplay scene and adds the train rigs.
    void enterGameplay(const Choice& choice);

    GameManager& gameManager();
    UIManager& hud();
    // An object of the gameplay scene by its id in scene data.
    engine::SceneObject& object(std::string_view id);

    // Steps until a log line equal to `text` appears; false after `seconds` of game time.
    bool runUntilLog(std::string_view text, double seconds = 20);
    bool runUntil(const std::function<bool()>& condition, double seconds = 20);
    // Game time of the first log line equal to `text` (-1 if none).
    double logTime(std::string_view text);
    bool logged(std::string_view text) { return logTime(text) >= 0; }
    // The bootstrap's own log lines, in the order they were written.
    std::vector<std::string> bootstrapLog();
    // Warning lines that contain `fragment`.
    std::vector<std::string> warnings(std::string_view fragment);
    double now() { return eng().time().time(); }

    engine::ComponentRegistry registry;  // outlives the world
    testing_support::World world;
    std::vector<TrainManager*> rigs;
};

}  // namespace core_testing
