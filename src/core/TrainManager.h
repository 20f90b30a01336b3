#pragma once
// A player train rig: ties the railway kit's locomotive, doors and stop sequence to the
// game's passenger, dirt, paint and rain components, the camera views and the cab resources.
#include <memory>
#include <string>
#include <vector>

#include "core/Cameras.h"
#include "engine/Engine.h"
#include "engine/path/WaypointPath.h"
#include "engine/render/BlendListCamera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace RailroadSystem {
class SplineBasedLocomotive;
class TrainDoorsController;
class TrainStationController;
}
class PassengersDropManager;
class StationManager;
class WagonController;
class DirtController;
class MaterialController;
class RainManager;
class GameManager;

class TrainManager : public engine::Component {
public:
    // The current camera view and the view camera's anchors.
    struct CameraView {
        RailroadSystem::Cameras cameraAngle = RailroadSystem::Cameras::Rotational;
        engine::Ref<engine::SceneObject> topDownCamPos, leftCamPos, rightCamPos, BackLeftCamPos, BackRightCamPos;
        static void describe(engine::Record<CameraView>& r);
    };
    // A cut-scene played inside the train by the cinematic triggers.
    struct TrainInternalCutScene {
        engine::Ref<engine::SceneObject> CutScene;
        engine::Ref<engine::BlendListCamera> camera;
        engine::Ref<engine::SceneObject> Canvas;
        static void describe(engine::Record<TrainInternalCutScene>& r);
    };

    // The rig's locomotive; its route is applied at spawn.
    engine::Ref<RailroadSystem::SplineBasedLocomotive> splineBasedLocomotive;
    // The passenger doors of the locomotive and its wagons.
    engine::Ref<RailroadSystem::TrainDoorsController> trainDoorsController;
    // The locomotive's station-stop sequence.
    engine::Ref<RailroadSystem::TrainStationController> trainStationController;
    // Lets passengers off at a drop-off station.
    engine::Ref<PassengersDropManager> passengersDropManager;
    // Dirt, paint and the weather cycle of the train.
    engine::Ref<DirtController> dirtController;
    engine::Ref<MaterialController> materialController;
    engine::Ref<RainManager> rainManager;
    bool isRaining = false;
    engine::Ref<engine::SceneObject> Rain;
    engine::Ref<engine::MeshRenderer> rainWindowMesh;
    std::shared_ptr<engine::Material> rainingWindowMat, cleanMirrorMat;

    engine::Ref<engine::SceneObject> ExteriorObjects, InteriorObjects;
    engine::Ref<engine::SceneObject> wagonsContainer;
    engine::Ref<engine::SceneObject> InteriorCamera;
    // Moved between the anchors of cameraView.
    engine::Ref<engine::SceneObject> viewCamera;
    // Station-stop camera moves: the front rigs take over from the driving camera as the
    // train runs in; the anchors place the station rig's cameras along the train.
    engine::Ref<engine::BlendListCamera> leftfrontView, rightfrontView;
    engine::Ref<engine::SceneObject> leftCenterView, leftBackView, RightCenterView, RightBackView;
    // The station of the current stop; set by the stop trigger, read when the doors open.
    engine::Ref<StationManager> currentStation;
    std::vector<engine::Ref<engine::WaypointPath>> trainEntryPaths;
    // The passenger wagons, in train order.
    std::vector<engine::Ref<WagonController>> wagonsController;

    // Cab resources, 0..100.
    bool useFuel = false;
    float Fuel = 100, fuelConsumption = 0;
    bool useHeat = false;
    float Heat = 100, heatrate = 0;
    bool useWater = false;
    float Water = 100, waterConsumption = 0;
    bool waterIndicator = false, heatIndicator = false;

    engine::Ref<engine::SceneObject> explosionParticle;
    float distancetoStop = 0;
    CameraView cameraView;
    std::vector<TrainInternalCutScene> CutScenes;
    std::vector<engine::Ref<engine::ParticleSystem>> BrakeParticles;

    // Seconds of scaled time from the rig's first frame until a rainy level's rain shows.
    static constexpr double kRainDelaySeconds = 45;

    static void describe(engine::Describe<TrainManager>& d);

    // Hooks the HUD's camera buttons, starts the weather cycle in the first career mode,
    // selects the chase view and schedules the rain.
    void start() override;
    // Each frame on the active rig: the cab resources (fuel, water, heat).
    void update() override;

    // Applies cameraView.cameraAngle. Virtual so test stand-ins can record the switch.
    virtual void ChangeCamera();
    void OnCameraChangeClick();
    void OnCameraRotateClick();
    // Waits out the rain delay, then shows Rain.
    engine::Routine startRain();

    // The view the change button goes to from `current`; values outside the table lead
    // back to the chase view.
    static RailroadSystem::Cameras nextCameraView(RailroadSystem::Cameras current);
    bool isCameraRotating() const { return isCamRotation; }

private:
    void hookCameraButtons();
    void startWeatherCycle();
    bool levelHasRain() const;
    // Hides GameManager.CurrentCam when there is one.
    static void deactivateCurrentCamera(GameManager& gm);
    bool placeViewCamera(const engine::Ref<engine::SceneObject>& anchor, const char* anchorName);
    void showExterior();
    // When the tutorial box is up: hides it and resumes normal time.
    void closeTutorialBox();
    void warn(const std::string& what) const;

    // True while the rotational view is on; only the two camera buttons change it.
    bool isCamRotation = false;
};
