#pragma once
// Fixtures for the station-stop tests: a level board with the HUD's stop buttons, fader and
// cameras; a player train (locomotive stand-in, station and doors controllers, wagons with
// doors and seated passengers, camera rigs and anchors); and a station with its stop
// trigger and side camera rigs. Everything is wired as scene data wires it.
#include <memory>
#include <string>
#include <vector>

#include "core/TrainManager.h"
#include "core/WagonController.h"
#include "engine/Engine.h"
#include "engine/render/AnimatorStateBehaviour.h"
#include "engine/render/BlendListCamera.h"
#include "engine/ui/Button.h"
#include "railway/StationBehaviour.h"
#include "railway/StationDoorDirection.h"
#include "railway/StationStopTrigger.h"
#include "railway/StopMode.h"
#include "railway/TrainActivity.h"
#include "railway/TrainDoor.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"
#include "stations/StationManager.h"
#include "support/LocomotiveBuilders.h"
#include "support/LocomotiveDoubles.h"
#include "support/Recorder.h"
#include "support/SoundRig.h"
#include "ui/UIFader.h"

namespace testing_support {

// A locomotive stand-in that reports its coupled wagons, so doors controllers find theirs.
class CoupledLocomotiveDouble : public LocomotiveDouble {
public:
    std::vector<engine::Ref<engine::SceneObject>> coupled;
    std::vector<engine::SceneObject*> ConnectedWagons() const override {
        std::vector<engine::SceneObject*> out;
        for (const auto& w : coupled)
            if (w) out.push_back(w.get());
        return out;
    }
};

// The train rig with its view switch recorded: the cameraAngle at each ChangeCamera.
class RecordingTrainManager : public TrainManager {
public:
    std::vector<RailroadSystem::Cameras> changes;
    void ChangeCamera() override { changes.push_back(cameraView.cameraAngle); }
    // The rig's own first frame picks the chase view; the stop tests record only the
    // switches the station makes.
    void start() override {}
};

// Writes the door's name to a journal when its animator comes on (a door's first opening:
// the doors' animators start disabled), so tests can read the order doors opened in.
class DoorOpeningJournal : public engine::AnimatorStateBehaviour {
public:
    explicit DoorOpeningJournal(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void onStateEnter(engine::Animator&, const std::string&) override { journal_->push_back(sceneObject().name()); }

private:
    std::shared_ptr<Journal> journal_;
};

// One vehicle's doors controller and passenger doors.
struct Vehicle {
    engine::SceneObject* object = nullptr;
    RailroadSystem::TrainDoorsController* doors = nullptr;
    std::vector<RailroadSystem::TrainDoor*> left, right;
    engine::AudioSource *openSound = nullptr, *closeSound = nullptr, *warningSound = nullptr;
    // Wagons only.
    WagonController* wagon = nullptr;
    engine::SceneObject* seated = nullptr;
};

struct StopOptions {
    RailroadSystem::StationDoorDirection side = RailroadSystem::StationDoorDirection::Left;
    RailroadSystem::TrainActivity activity = RailroadSystem::TrainActivity::Both;
    RailroadSystem::StopMode stopMode = RailroadSystem::StopMode::Always;
    RailroadSystem::StationBehaviour behaviour = RailroadSystem::StationBehaviour::LeaveAfterTime;
    float stopTimeout = 5;
    int randomStopProbability = 0;
    bool turnOffEngines = false;
    bool autoDrive = false;
    // Child cameras of the station's left_Cam and Right_Cam, and of the train's front rigs.
    size_t stationRigCameras = 3;
    size_t frontRigCameras = 1;
    int wagons = 1;
    int doorsPerSide = 2;
    // Messages in the tutorial's table (the door message is number 8).
    size_t tutorialMessages = 11;
};

struct StopWorld {
    LevelBoard board;
    SoundRig sound;
    // HUD
    engine::Button* openDoorBtn = nullptr;
    engine::SceneObject *warningBtn = nullptr, *closeDoorBtn = nullptr, *canvas = nullptr, *speedometer = nullptr;
    UIFader* fader = nullptr;
    DemoUI_v3* panel = nullptr;  // disabled: only its handlers are called
    engine::Text* tutorialText = nullptr;
    engine::TweenPlayer* tutorialTween = nullptr;
    // Level cameras: the driving rig (current at the start) and its main camera, the
    // cinematic camera, and the passenger pool.
    engine::SceneObject *fixedCamera = nullptr, *mainCamera = nullptr, *cinematicCamera = nullptr;
    std::vector<engine::SceneObject*> passengers;
    // Player train
    engine::SceneObject* train = nullptr;
    CoupledLocomotiveDouble* locomotive = nullptr;
    RailroadSystem::TrainStationController* controller = nullptr;
    RecordingTrainManager* rig = nullptr;
    Vehicle engineCar;
    std::vector<Vehicle> wagons;
    engine::BlendListCamera *leftFront = nullptr, *rightFront = nullptr;
    engine::SceneObject *leftCenter = nullptr, *leftBack = nullptr, *rightCenter = nullptr, *rightBack = nullptr;
    std::shared_ptr<Journal> doorsOpened = std::make_shared<Journal>();
    // Station
    StationManager* station = nullptr;
    RailroadSystem::StationStopTrigger* trigger = nullptr;
    engine::BlendListCamera *leftCam = nullptr, *rightCam = nullptr;

    // Puts the train inside the stop trigger and steps one frame (trigger detection).
    void runIntoStation();
    // Puts the train back before the station.
    void backOut();
};

// The train runs at 40 (its own unit) until a test stops it.
StopWorld stopWorld(engine::Engine& e, const StopOptions& options = {});

// World position and rotation equal (within a small tolerance).
bool samePose(const engine::SceneObject& a, const engine::SceneObject& b);

}  // namespace testing_support
