#pragma once
// The gameplay HUD built in code for tests: the UIManager with its buttons, panels, music
// button and fader; the level's board (GameData, GameManager) with a player train standing
// at a station; the sound manager; and recording stand-ins for the station, the drop-off,
// the station controller and the ad facade, so the HUD's calls out can be counted.
#include <memory>
#include <vector>

#include "ads/admanager.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/StationStopTrigger.h"
#include "railway/TrainDoor.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"
#include "stations/PassengersDropManager.h"
#include "stations/StationManager.h"
#include "support/SoundRig.h"
#include "systems/HeatandWaterSystem.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIFader.h"

namespace testing_support {

// A station whose boarding call is recorded.
class RecordingStation : public StationManager {
public:
    std::vector<RailroadSystem::StationDoorDirection> assigned;
    void AssignRoutes(RailroadSystem::StationDoorDirection direction) override { assigned.push_back(direction); }
};

class RecordingDropManager : public PassengersDropManager {
public:
    int drops = 0;
    void DropPassengers() override { ++drops; }
};

// Records the HUD's two calls with the game time they came at.
class RecordingStationController : public RailroadSystem::TrainStationController {
public:
    std::vector<double> leaveWarnings;
    std::vector<double> cameraSwitchBacks;
    void LeaveWarning() override { leaveWarnings.push_back(time().time()); }
    void DeactivateCimaticCamera() override { cameraSwitchBacks.push_back(time().time()); }
};

class RecordingAds : public admanager {
public:
    int interstitials = 0;
    engine::Routine showInstesrtitialAd() override {
        ++interstitials;
        co_return;
    }
};

struct HudRig {
    SoundRig sound;
    GameData* data = nullptr;
    GameManager* game = nullptr;
    UIManager* hud = nullptr;

    // The player's train: rig, locomotive (kept inactive: only its flags matter here), doors
    // (one passenger door on the left), station controller and cab levers.
    TrainManager* train = nullptr;
    RailroadSystem::SplineBasedLocomotive* locomotive = nullptr;
    RailroadSystem::TrainDoorsController* doors = nullptr;
    RailroadSystem::TrainDoor* leftDoor = nullptr;
    RecordingStationController* stationController = nullptr;
    RecordingDropManager* dropManager = nullptr;
    HeatandWaterSystem* cab = nullptr;

    // The station the train stands at, its stop trigger (left platform).
    RecordingStation* station = nullptr;
    RailroadSystem::StationStopTrigger* trigger = nullptr;

    RecordingAds* ads = nullptr;
    UIFader* fader = nullptr;
    engine::Image* faderImage = nullptr;
    TutorialManager* tutorial = nullptr;

    // HUD elements, in the state a station stop leaves them when the doors may open.
    engine::SceneObject *canvasMain = nullptr, *speedoMeter = nullptr;
    engine::Button* openDoorBtn = nullptr;
    engine::SceneObject *closeDoorBtn = nullptr, *warningBtn = nullptr;
    engine::SceneObject *pausePanel = nullptr, *activityPanel = nullptr;
    engine::Image* musicBtn = nullptr;
    std::shared_ptr<engine::Sprite> musicOn, musicOff;
};

// Builds the rig; the first frame (the HUD's and the sound manager's start) is the test's.
HudRig buildHudRig(engine::Engine& e);

// An object for a rig, shown or hidden from the start.
engine::SceneObject& rigObject(engine::Engine& e, const char* name, engine::SceneObject* parent, bool active);
// A sprite asset with only a name, as the HUD's on/off pictures need.
std::shared_ptr<engine::Sprite> namedSprite(const char* name);

}  // namespace testing_support
