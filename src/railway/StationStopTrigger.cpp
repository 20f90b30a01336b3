#include "railway/StationStopTrigger.h"

#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Collider.h"
#include "railway/DemoUI_v3.h"
#include "railway/ILocomotive.h"
#include "railway/ITrainDoorsController.h"
#include "railway/Probability.h"
#include "railway/TrainStationController.h"
#include "stations/StationManager.h"

namespace RailroadSystem {

void StationStopTrigger::describe(engine::Describe<StationStopTrigger>& d) {
    // "Pick", "Drop" or "Both": board passengers, let them off, or neither.
    d.field("_trainActivity", &StationStopTrigger::_trainActivity);
    // "Always", "Once", "Random"; "OnlyIfMovingForward" and "OnlyIfMovingBackwards" never stop.
    d.field("_stopMode", &StationStopTrigger::_stopMode);
    // "BothSides", "Left" or "Right": the platform side the doors open on.
    d.field("_stationDoorDirection", &StationStopTrigger::_stationDoorDirection);
    // "LeaveAfterTime" (doors and departure follow) or "StopForever".
    d.field("_stationBehaviour", &StationStopTrigger::_stationBehaviour);
    // Seconds: the HUD's wait from the doors opening to the leave-warning button; the
    // controller takes the absolute value (auto-drive warns after three times it).
    d.field("_stopTimeout", &StationStopTrigger::_stopTimeout);
    // Percent, for "Random": 100 or more always stops, 0 or less never.
    d.field("_randomStopProbability", &StationStopTrigger::_randomStopProbability);
    // Switch the engine off once the train stands.
    d.field("_turnOffEngines", &StationStopTrigger::_turnOffEngines);
    // Kept for scene data; the stop does not read them.
    d.field("_reverseTrainDirection", &StationStopTrigger::_reverseTrainDirection);
    d.field("_reverseDirectionMode", &StationStopTrigger::_reverseDirectionMode);
    d.field("_isLevelComplete", &StationStopTrigger::_isLevelComplete);
    // An activity station's stop: closing the doors ends the activity.
    d.field("IsActivityComplete", &StationStopTrigger::IsActivityComplete);
    // A "Once" stop that has been used (normally false in scene data).
    d.field("_alreadyStopped", &StationStopTrigger::_alreadyStopped);
}

void StationStopTrigger::StopTimeout(float seconds) { _stopTimeout = std::fabs(seconds); }

bool StationStopTrigger::ShouldStop() {
    switch (_stopMode) {
        case RailroadSystem::StopMode::Always:
            return true;
        case RailroadSystem::StopMode::Once:
            if (_alreadyStopped) return false;
            _alreadyStopped = true;
            return true;
        case RailroadSystem::StopMode::Random:
            return Probability::RandomEvent(engine().random(), _randomStopProbability);
        case RailroadSystem::StopMode::OnlyIfMovingForward:
        case RailroadSystem::StopMode::OnlyIfMovingBackwards:
            return false;
    }
    return false;
}

void StationStopTrigger::onTriggerEnter(engine::Collider& other) {
    // Not the player's train.
    engine::SceneObject& train = other.sceneObject();
    if (!train.hasTag(kPlayerTag)) return;
    // No level board: nothing to stop for.
    GameManager* game = GameManager::Instance.get();
    if (!game) return Warn("GameManager.Instance");
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return Warn("UIManager.Instance");
    TrainManager* rig = game->train.get();
    if (!rig) return Warn("GameManager.train");

    if (IsActivityComplete) ui->isActivtyArea = true;

    ILocomotive* locomotive = train.component<ILocomotive>();
    TrainStationController* controller = train.component<TrainStationController>();
    ITrainDoorsController* doors = train.component<ITrainDoorsController>();

    if (controller) {
        if (ShouldStop()) controller->StopAtStation(_stationBehaviour, std::fabs(_stopTimeout), _turnOffEngines);
        if (doors) doors->StationDoorDirection(_stationDoorDirection);
        else Warn("doors controller on '" + train.name() + "'");
        engine::SceneObject* station = sceneObject().parent();
        if (StationManager* manager = station ? station->component<StationManager>() : nullptr)
            rig->currentStation.reset(manager);
        game->isStationStoping = true;
    }

    if (TrainStationController* playerController = rig->trainStationController.get())
        playerController->ActiveStopingCamera();
    else
        Warn("GameManager.train.trainStationController");
    game->haveToComplete = true;
    // Once per level; the rest of this handler still runs.
    sceneObject().setActive(false);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayVoicebyID(kStopVoice);
    else Warn("SoundManager.Instance");

    if (DemoUI_v3* panel = game->demoUI_V3.get()) panel->OnBrakeUp();
    else Warn("GameManager.demoUI_V3");
    if (locomotive) {
        locomotive->AutomaticBrakes(false);
        locomotive->EmergencyBrakes(false);
    } else {
        Warn("locomotive on '" + train.name() + "'");
    }
    if (engine::Image* throttle = ui->acclectionHandle.get()) throttle->setFillAmount(kFullThrottleFill);
    else Warn("UIManager.acclectionHandle");
}

void StationStopTrigger::Warn(const std::string& what) const {
    engine().log().warning("StationStopTrigger on '" + sceneObject().name() + "' found no " + what);
}

}  // namespace RailroadSystem
