#pragma once
// The gameplay scene's root controller: picks the level's content from the mode and level
// tables, loads it in order, spawns the chosen train, and is the board of level-wide
// references and flags the HUD, the railway kit and the track triggers share.
#include <memory>
#include <string>
#include <vector>

#include "core/Cameras.h"
#include "engine/Engine.h"

class CinematicBlendTriggerCustom;
class DemoUI_v3;
class LevelManager;
class RaceManager;
class TrainManager;

class GameManager : public engine::Component {
public:
    // One level's content, by template name.
    struct Levels {
        std::string LevelAssetRef;
        std::string SceneRoutes;
        int reward = 0;
        bool haveRain = false;
        static void describe(engine::Record<Levels>& r);
    };
    // One mode's levels; modeName prefixes the level scene names.
    struct Modes {
        std::string modeName;
        std::vector<Levels> level;
        static void describe(engine::Record<Modes>& r);
    };

    static inline engine::Ref<GameManager> Instance;

    engine::Ref<DemoUI_v3> demoUI_V3;
    std::vector<engine::Ref<TrainManager>> trains;
    engine::Ref<TrainManager> train;
    bool AutoDrive = false;
    engine::Ref<engine::SceneObject> Camera360;
    engine::Ref<engine::SceneObject> fixedCamera;
    engine::Ref<engine::SceneObject> cinematicCamera;
    engine::Ref<engine::SceneObject> CurrentCam;
    std::vector<engine::Ref<engine::SceneObject>> passengers;
    int activatedPasengercount = 0;
    std::vector<Modes> modes;
    engine::Ref<LevelManager> currentLevel;
    int levelNumber = 0;
    int splineNumber = 0;
    bool haveToComplete = false;
    bool isLevelFailed = false;
    bool isCinematicView = false;
    bool isStationStoping = false;
    bool ispressurebrake = false;
    engine::Ref<CinematicBlendTriggerCustom> cinematic_custom;
    engine::Ref<engine::SceneObject> Environment;
    engine::Ref<engine::SceneObject> Routes;
    engine::Ref<RaceManager> raceManager;
    engine::Ref<engine::SceneObject> firstTrain;
    engine::Ref<engine::SceneObject> secondTrain;
    bool is_winner = false;
    engine::Ref<engine::SceneObject> EmergencyPanel;
    RailroadSystem::Cameras tempCam = RailroadSystem::Cameras::Rotational;

    static void describe(engine::Describe<GameManager>& d);

    // Takes the role: the last created wins.
    void awake() override;
    // Picks the level, restores the game sounds and starts loading the level's content.
    void start() override;

    // Loads the level scene additively and makes it the active scene.
    engine::Routine LoadYourAsyncScene();
    // Spawns the chosen train on its route and hands control to the player or the race.
    engine::Routine LoadPlayer();

    // The level scene's name: the mode's name followed by levelNumber ("Steam" + 3).
    std::string levelSceneName() const;

private:
    // Loader completions, in the order the bootstrap reaches them.
    void onLoaderReady();
    void onEnvironmentLoaded(engine::SceneObject* instance);
    void onRoutesLoaderReady();
    void onRoutesLoaded(engine::SceneObject* instance);

    // The chosen level's table entry; null (warned) when the tables lost it.
    const Levels* levelEntry() const;
    void warn(const std::string& what) const;

    // The mode table index taken on the first frame, range-checked.
    int modeIndex_ = 0;
};
