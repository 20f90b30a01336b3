#include "core/GameManager.h"

#include "audio/SoundManager.h"
#include "core/CheckedIndex.h"
#include "core/GameData.h"
#include "core/LevelManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/AssetLoader.h"
#include "engine/Describe.h"
#include "events/RaceManager.h"
#include "railway/DemoUI_v3.h"
#include "railway/RouteManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "ui/UIFader.h"

void GameManager::Levels::describe(engine::Record<Levels>& r) {
    // Template (content/templates/) of the level's environment.
    r.field("LevelAssetRef", &Levels::LevelAssetRef);
    // Template of the level's rail routes (holds the level's RouteManager).
    r.field("SceneRoutes", &Levels::SceneRoutes);
    // Cash paid on completion or race win.
    r.field("reward", &Levels::reward);
    // Rain begins 45 s after the train is spawned.
    r.field("haveRain", &Levels::haveRain);
}

void GameManager::Modes::describe(engine::Record<Modes>& r) {
    // Prefix of the mode's level scene names: level 3 of "Steam" is the scene "Steam3".
    r.field("modeName", &Modes::modeName);
    // The mode's levels, index = GameData.currentLevel.
    r.field("level", &Modes::level);
}

void GameManager::describe(engine::Describe<GameManager>& d) {
    // The HUD's driving panel, inactive until the train is spawned.
    d.field("demoUI_V3", &GameManager::demoUI_V3);
    // Every player train rig, inactive until chosen; index = GameData.currentTrain (0..8).
    d.field("trains", &GameManager::trains);
    // The chosen rig, set at spawn.
    d.field("train", &GameManager::train);
    // Station stops open the doors themselves instead of waiting for the door button.
    d.field("AutoDrive", &GameManager::AutoDrive);
    // The free-orbit, chase and cinematic camera rigs, and the one in use.
    d.field("Camera360", &GameManager::Camera360);
    d.field("fixedCamera", &GameManager::fixedCamera);
    d.field("cinematicCamera", &GameManager::cinematicCamera);
    d.field("CurrentCam", &GameManager::CurrentCam);
    // The passenger pool every station of the level draws from, and how many are out.
    d.field("passengers", &GameManager::passengers);
    d.field("activatedPasengercount", &GameManager::activatedPasengercount);
    // Level tables, index = GameData.currentMode: 0..2 career (7 levels), 3 race (3 levels).
    d.field("modes", &GameManager::modes);
    d.field("currentLevel", &GameManager::currentLevel);
    // Copy of GameData.currentLevel taken on the first frame; names the level scene.
    d.field("levelNumber", &GameManager::levelNumber);
    // Index of the route the player's locomotive is put on.
    d.field("splineNumber", &GameManager::splineNumber);
    // Level flags; all start false and GameManager never clears them.
    d.field("haveToComplete", &GameManager::haveToComplete);
    d.field("isLevelFailed", &GameManager::isLevelFailed);
    d.field("isCinematicView", &GameManager::isCinematicView);
    d.field("isStationStoping", &GameManager::isStationStoping);
    d.field("ispressurebrake", &GameManager::ispressurebrake);
    // cinematic_custom is set at run time only, by the cinematic trigger it names.
    // The instantiated environment and routes.
    d.field("Environment", &GameManager::Environment);
    d.field("Routes", &GameManager::Routes);
    // Set by the level's race manager on its first frame; set = a race level.
    d.field("raceManager", &GameManager::raceManager);
    // The first and second train to reach the race end, and the race result.
    d.field("firstTrain", &GameManager::firstTrain);
    d.field("secondTrain", &GameManager::secondTrain);
    d.field("is_winner", &GameManager::is_winner);
    d.field("EmergencyPanel", &GameManager::EmergencyPanel);
    // Camera view saved before a custom cinematic.
    d.field("tempCam", &GameManager::tempCam);
}

void GameManager::awake() { Instance.reset(this); }

void GameManager::start() {
    GameData* data = GameData::Instance.get();
    if (!data) {
        warn("finds no GameData, so no level is chosen");
        return;
    }
    modeIndex_ = checkedIndex(*this, "GameManager", data->currentMode, modes.size(), "GameData.currentMode", "modes");
    if (modeIndex_ < 0) return;
    const std::string table = "modes[" + std::to_string(modeIndex_) + "].level";
    const int level = checkedIndex(*this, "GameManager", data->currentLevel, modes[static_cast<size_t>(modeIndex_)].level.size(),
                                   "GameData.currentLevel", table);
    if (level < 0) return;
    levelNumber = level;

    // A gameplay scene started on its own has no sound manager; it plays without sound.
    if (SoundManager* sound = SoundManager::Instance.get()) sound->GameResumeSoundSetting();
    else warn("finds no SoundManager; the game sounds are not restored");

    engine().service<engine::AssetLoader>().initialise([this] { onLoaderReady(); }, engine::Ref<engine::Component>(this));
    engine().log().debug("Imhere");
}

void GameManager::onLoaderReady() {
    engine().log().debug("Mode");
    const Levels* entry = levelEntry();
    if (!entry) return;
    engine().service<engine::AssetLoader>().instantiate(
        entry->LevelAssetRef, nullptr, [this](engine::SceneObject* instance) { onEnvironmentLoaded(instance); },
        engine::Ref<engine::Component>(this));
}

void GameManager::onEnvironmentLoaded(engine::SceneObject* instance) {
    // The loader has said why; the loading overlay stays up, as for a load that never ends.
    if (!instance) {
        warn("has no level environment; the level does not load further");
        return;
    }
    engine().log().debug("InMode");
    Environment.reset(instance);
    engine().log().debug("InMode1");
    instance->setActive(true);
    engine().log().debug("InMode2");
    startRoutine(LoadYourAsyncScene());
}

engine::Routine GameManager::LoadYourAsyncScene() {
    const std::string name = levelSceneName();
    std::shared_ptr<engine::AsyncOperation> load = engine().scenes().loadSceneAsync(name, true);
    while (!load->isDone()) co_await engine::NextFrame();
    if (load->failed()) {
        warn("could not load the level scene \"" + name + "\": " + load->error().message());
        co_return;
    }
    engine::Scene* scene = engine().scenes().sceneByName(name);
    if (!scene || !engine().scenes().setActiveScene(scene)) {
        warn("finds the level scene \"" + name + "\" gone before it could be made active");
        co_return;
    }
    engine().log().debug("InMode12");
    engine().service<engine::AssetLoader>().initialise([this] { onRoutesLoaderReady(); },
                                                       engine::Ref<engine::Component>(this));
    engine().log().debug("Imhere2");
}

void GameManager::onRoutesLoaderReady() {
    const Levels* entry = levelEntry();
    if (!entry) return;
    // The level scene is active now, so the routes become part of it.
    engine().service<engine::AssetLoader>().instantiate(
        entry->SceneRoutes, nullptr, [this](engine::SceneObject* instance) { onRoutesLoaded(instance); },
        engine::Ref<engine::Component>(this));
}

void GameManager::onRoutesLoaded(engine::SceneObject* instance) {
    if (!instance) {
        warn("has no level routes; the level does not load further");
        return;
    }
    Routes.reset(instance);
    instance->setActive(true);
    startRoutine(LoadPlayer());
    engine().log().debug("Imhere3");
}

engine::Routine GameManager::LoadPlayer() {
    // 1. Spawn: the chosen rig on its route, with the driving panel and the HUD.
    GameData* data = GameData::Instance.get();
    if (!data) {
        warn("finds no GameData, so no train is chosen");
        co_return;
    }
    const int index = checkedIndex(*this, "GameManager", data->currentTrain, trains.size(), "GameData.currentTrain", "trains");
    if (index < 0) co_return;
    TrainManager* rig = trains[static_cast<size_t>(index)].get();
    if (!rig) {
        warn("has no train rig at trains[" + std::to_string(index) + "]");
        co_return;
    }
    train.reset(rig);
    DemoUI_v3* panel = demoUI_V3.get();
    if (!panel) {
        warn("has no demoUI_V3 to activate");
        co_return;
    }
    panel->sceneObject().setActive(true);
    RailroadSystem::RouteManager* routes = RailroadSystem::RouteManager::Instance().get();
    if (!routes) {
        warn("finds no RouteManager in the level's routes");
        co_return;
    }
    if (!routes->ApplyRoute(rig->splineBasedLocomotive.get(), splineNumber, true))
        warn("could not put trains[" + std::to_string(index) + "] on route " + std::to_string(splineNumber) +
             " (no locomotive, or no such route)");
    rig->sceneObject().setActive(true);
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        warn("finds no UIManager to show the HUD");
        co_return;
    }
    ui->ActiveGamePlayUI(true);

    // 2-3. The train starts up behind the overlay; then the overlay goes and the view fades in.
    co_await engine::WaitSeconds(2);
    ui = UIManager::Instance.get();
    engine::SceneObject* overlay = ui ? ui->fakeLoading.get() : nullptr;
    UIFader* fader = ui ? ui->Fader.get() : nullptr;
    if (!overlay || !fader) {
        warn("finds no UIManager.fakeLoading or UIManager.Fader to reveal the level");
        co_return;
    }
    overlay->setActive(false);
    fader->Fade(UIFader::FADE::FadeIn, 1, 0);

    // 4-5. Half a second into the fade: the player's engine button, or the race countdown.
    co_await engine::WaitSeconds(0.5);
    ui = UIManager::Instance.get();
    engine::SceneObject* engineButton = ui ? ui->EngineOn_Off.get() : nullptr;
    if (!engineButton) {
        warn("finds no UIManager.EngineOn_Off");
        co_return;
    }
    if (RaceManager* race = raceManager.get()) {
        // The countdown starts the engines itself: the button's whole group stays hidden.
        if (engine::SceneObject* group = engineButton->parent()) group->setActive(false);
        else warn("finds UIManager.EngineOn_Off without a parent group to hide");
        race->BeginRaceCounter();
    } else {
        engineButton->setActive(true);
    }
    engine().log().debug("Done");
}

std::string GameManager::levelSceneName() const {
    if (modeIndex_ < 0 || static_cast<size_t>(modeIndex_) >= modes.size()) return {};
    return modes[static_cast<size_t>(modeIndex_)].modeName + std::to_string(levelNumber);
}

const GameManager::Levels* GameManager::levelEntry() const {
    // Checked on the first frame; the tables are scene data, but a script may have changed them.
    if (modeIndex_ >= 0 && static_cast<size_t>(modeIndex_) < modes.size()) {
        const Modes& mode = modes[static_cast<size_t>(modeIndex_)];
        if (levelNumber >= 0 && static_cast<size_t>(levelNumber) < mode.level.size())
            return &mode.level[static_cast<size_t>(levelNumber)];
    }
    warn("lost its level entry modes[" + std::to_string(modeIndex_) + "].level[" + std::to_string(levelNumber) + "]");
    return nullptr;
}

void GameManager::warn(const std::string& what) const {
    engine().log().warning("GameManager on '" + sceneObject().name() + "' " + what);
}
