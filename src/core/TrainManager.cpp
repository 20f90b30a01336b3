/*
 * Drives a player train's camera views, its rain and its cab resources. The first frame hooks the
 * HUD's two camera buttons, applies the chase view and starts the weather; after that each frame
 * only advances the cab resources. A button handler writes cameraView.cameraAngle first and then
 * calls ChangeCamera, which reads that field and switches camera objects on and off.
 * GameManager.CurrentCam is the shared record of which camera the next switch has to hide. The
 * managers are looked up again at each use, and a missing one leads to a warning or a skipped
 * step.
 */
#include "core/TrainManager.h"

#include "core/CabResources.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/WagonController.h"
#include "engine/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/RainManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"
#include "stations/PassengersDropManager.h"
#include "stations/StationManager.h"
#include "systems/DirtController.h"
#include "systems/MaterialController.h"
#include "tutorial/TutorialManager.h"

using RailroadSystem::Cameras;

void TrainManager::CameraView::describe(engine::Record<CameraView>& r) {
    // The view in use; the rig selects FixedCamera on its first frame.
    r.field("cameraAngle", &CameraView::cameraAngle);
    // Anchors the view camera is placed at (world position and rotation).
    r.field("topDownCamPos", &CameraView::topDownCamPos);
    r.field("leftCamPos", &CameraView::leftCamPos);
    r.field("rightCamPos", &CameraView::rightCamPos);
    r.field("BackLeftCamPos", &CameraView::BackLeftCamPos);
    r.field("BackRightCamPos", &CameraView::BackRightCamPos);
}

void TrainManager::TrainInternalCutScene::describe(engine::Record<TrainInternalCutScene>& r) {
    r.field("CutScene", &TrainInternalCutScene::CutScene);
    r.field("camera", &TrainInternalCutScene::camera);
    r.field("Canvas", &TrainInternalCutScene::Canvas);
}

void TrainManager::describe(engine::Describe<TrainManager>& d) {
    d.field("splineBasedLocomotive", &TrainManager::splineBasedLocomotive);
    d.field("trainDoorsController", &TrainManager::trainDoorsController);
    d.field("trainStationController", &TrainManager::trainStationController);
    d.field("passengersDropManager", &TrainManager::passengersDropManager);
    // Dirt of the body materials, paint from the garage colour, and the weather cycle
    // (started on the first frame in mode 0).
    d.field("dirtController", &TrainManager::dirtController);
    d.field("materialController", &TrainManager::materialController);
    d.field("rainManager", &TrainManager::rainManager);
    // Set and cleared by the rain.
    d.field("isRaining", &TrainManager::isRaining);
    // Rain effect, hidden until a rainy level's delay has passed.
    d.field("Rain", &TrainManager::Rain);
    // Cab window and its wet and clean materials.
    d.field("rainWindowMesh", &TrainManager::rainWindowMesh);
    d.field("rainingWindowMat", &TrainManager::rainingWindowMat);
    d.field("cleanMirrorMat", &TrainManager::cleanMirrorMat);
    // Swapped as a pair: showExterior and the rotate button turn the first on and the second off.
    d.field("ExteriorObjects", &TrainManager::ExteriorObjects);
    d.field("InteriorObjects", &TrainManager::InteriorObjects);
    d.field("wagonsContainer", &TrainManager::wagonsContainer);
    d.field("InteriorCamera", &TrainManager::InteriorCamera);
    d.field("viewCamera", &TrainManager::viewCamera);
    d.field("leftfrontView", &TrainManager::leftfrontView);
    d.field("rightfrontView", &TrainManager::rightfrontView);
    d.field("leftCenterView", &TrainManager::leftCenterView);
    d.field("leftBackView", &TrainManager::leftBackView);
    d.field("RightCenterView", &TrainManager::RightCenterView);
    d.field("RightBackView", &TrainManager::RightBackView);
    // Set at run time by the station-stop trigger.
    d.field("currentStation", &TrainManager::currentStation);
    // Passenger boarding paths.
    d.field("trainEntryPaths", &TrainManager::trainEntryPaths);
    d.field("wagonsController", &TrainManager::wagonsController);
    // Cab resources: levels 0..100 (100 at start), consumption and heat rate per second.
    d.field("useFuel", &TrainManager::useFuel);
    d.field("Fuel", &TrainManager::Fuel);
    d.field("fuelConsumption", &TrainManager::fuelConsumption);
    d.field("useHeat", &TrainManager::useHeat);
    d.field("Heat", &TrainManager::Heat);
    d.field("heatrate", &TrainManager::heatrate);
    d.field("useWater", &TrainManager::useWater);
    d.field("Water", &TrainManager::Water);
    d.field("waterConsumption", &TrainManager::waterConsumption);
    d.field("waterIndicator", &TrainManager::waterIndicator);
    d.field("heatIndicator", &TrainManager::heatIndicator);
    // Crash explosion, shown by the failure triggers.
    d.field("explosionParticle", &TrainManager::explosionParticle);
    // Metres; kept for scene data, nothing reads it.
    d.field("distancetoStop", &TrainManager::distancetoStop);
    d.field("cameraView", &TrainManager::cameraView);
    d.field("CutScenes", &TrainManager::CutScenes);
    d.field("BrakeParticles", &TrainManager::BrakeParticles);
    d.method("ChangeCamera", &TrainManager::ChangeCamera);
    d.method("OnCameraChangeClick", &TrainManager::OnCameraChangeClick);
    d.method("OnCameraRotateClick", &TrainManager::OnCameraRotateClick);
}

void TrainManager::start() {
    hookCameraButtons();
    // Replaces a view set in scene data. It has to come before ChangeCamera, which takes its view
    // from this field.
    cameraView.cameraAngle = Cameras::FixedCamera;
    startWeatherCycle();
    ChangeCamera();
    // Independent of the weather cycle above: this depends on the current level's haveRain flag in
    // whichever mode is being played, not on the steam mode.
    if (levelHasRain()) startRoutine(startRain());
}

// Each button is looked up on its own, so a missing one costs a warning and the other still works.
// The method adds listeners without removing earlier ones, so it belongs in start alone.
void TrainManager::hookCameraButtons() {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return warn("finds no UIManager; the camera buttons are not hooked");
    // The buttons may outlive the rig (a rig destroyed mid-scene): each call checks it.
    engine::Ref<TrainManager> self(this);
    if (engine::Button* change = ui->CameraChangeBtn.get())
        change->onClick.addListener([self] {
            if (TrainManager* rig = self.get()) rig->OnCameraChangeClick();
        });
    else warn("finds no UIManager.CameraChangeBtn");
    if (engine::Button* rotate = ui->CameraRotateBtn.get())
        rotate->onClick.addListener([self] {
            if (TrainManager* rig = self.get()) rig->OnCameraRotateClick();
        });
    else warn("finds no UIManager.CameraRotateBtn");
}

// The UIManager is looked up each frame and handed on as it is, null included.
void TrainManager::update() { UpdateCabResources(*this, UIManager::Instance.get(), engine().time().deltaTime()); }

// Missing GameData counts as no weather and passes silently; a missing rainManager is reported
// only in the steam mode, where it is needed.
void TrainManager::startWeatherCycle() {
    const GameData* data = GameData::Instance.get();
    // Only the first career mode has weather.
    if (!data || data->currentMode != GameData::kSteamMode) return;
    RainManager* weather = rainManager.get();
    if (!weather) return warn("has no rainManager; the weather cycle does not start");
    weather->StartRainWithDelay();
}

// Looks up the current level's row by mode and then by level number, both counted from zero.
// Missing managers or an index outside the tables mean no rain.
bool TrainManager::levelHasRain() const {
    const GameManager* gm = GameManager::Instance.get();
    const GameData* data = GameData::Instance.get();
    if (!gm || !data) return false;
    // The bootstrap has already warned about a choice outside the tables.
    const int mode = data->currentMode;
    // An index equal to the size is refused as well: with 3 modes, 0 to 2 pass and 3 returns
    // false. This check has to pass before modes is indexed below.
    if (mode < 0 || static_cast<size_t>(mode) >= gm->modes.size()) return false;
    const auto& levels = gm->modes[static_cast<size_t>(mode)].level;
    if (gm->levelNumber < 0 || static_cast<size_t>(gm->levelNumber) >= levels.size()) return false;
    return levels[static_cast<size_t>(gm->levelNumber)].haveRain;
}

engine::Routine TrainManager::startRain() {
    co_await engine::WaitSeconds(kRainDelaySeconds);
    // Rain is resolved only after the wait, so an object that disappeared in those 45 seconds ends
    // in the warning instead of a stale pointer being used.
    if (engine::SceneObject* rain = Rain.get()) rain->setActive(true);
    else warn("has no Rain to show");
}

void TrainManager::deactivateCurrentCamera(GameManager& gm) {
    if (engine::SceneObject* current = gm.CurrentCam.get()) current->setActive(false);
}

// Copies the anchor's pose once, at the call; later movement of the anchor is not followed here.
// When either object is missing, the view camera stays where it was and the result is false. It
// does not activate the camera: that is left to the caller.
bool TrainManager::placeViewCamera(const engine::Ref<engine::SceneObject>& anchor, const char* anchorName) {
    engine::SceneObject* view = viewCamera.get();
    engine::SceneObject* at = anchor.get();
    if (!view || !at) {
        // The std::string wrapper is required: a literal and anchorName are both plain character
        // pointers, which cannot be joined with +.
        warn(std::string("cannot place viewCamera: it or cameraView.") + anchorName + " is missing");
        return false;
    }
    view->transform().setPosition(at->transform().position());
    view->transform().setRotation(at->transform().rotation());
    return true;
}

void TrainManager::showExterior() {
    if (engine::SceneObject* exterior = ExteriorObjects.get()) exterior->setActive(true);
    if (engine::SceneObject* interior = InteriorObjects.get()) interior->setActive(false);
}

// Each case returns by itself, so the warning after the switch is reached only by a value that
// matches no case.
void TrainManager::ChangeCamera() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return warn("finds no GameManager; the camera view is not changed");
    switch (cameraView.cameraAngle) {
    case Cameras::Rotational: {
        // The new camera is resolved before the current one is hidden, so a missing Camera360
        // leaves the present picture up. The fixed view does the same.
        engine::SceneObject* orbit = gm->Camera360.get();
        if (!orbit) return warn("finds no GameManager.Camera360");
        deactivateCurrentCamera(*gm);
        orbit->setActive(true);
        gm->CurrentCam.reset(orbit);
        return;
    }
    case Cameras::FixedCamera: {
        engine::SceneObject* chase = gm->fixedCamera.get();
        if (!chase) return warn("finds no GameManager.fixedCamera");
        // Hide first, then show: CurrentCam may already be this chase camera, and the reverse
        // order would leave it switched off.
        deactivateCurrentCamera(*gm);
        chase->setActive(true);
        gm->CurrentCam.reset(chase);
        showExterior();
        return;
    }
    case Cameras::LeftCamera: {
        deactivateCurrentCamera(*gm);
        // Switched on after the hide, so the chase camera stays active beside viewCamera even if
        // it was the CurrentCam just hidden.
        if (engine::SceneObject* chase = gm->fixedCamera.get()) chase->setActive(true);
        else warn("finds no GameManager.fixedCamera");
        if (!placeViewCamera(cameraView.leftCamPos, "leftCamPos")) return;
        // Needs no null check: placeViewCamera returns true only after it has resolved viewCamera.
        viewCamera->setActive(true);
        gm->CurrentCam = viewCamera;
        return;
    }
    // Side and back views only move the view camera already in use.
    case Cameras::RightCamera: placeViewCamera(cameraView.rightCamPos, "rightCamPos"); return;
    case Cameras::BackLeftCamera: placeViewCamera(cameraView.BackLeftCamPos, "BackLeftCamPos"); return;
    case Cameras::BackRightCamera: placeViewCamera(cameraView.BackRightCamPos, "BackRightCamPos"); return;
    case Cameras::TopDownCamera: {
        deactivateCurrentCamera(*gm);
        if (!placeViewCamera(cameraView.topDownCamPos, "topDownCamPos")) return;
        viewCamera->setActive(true);
        gm->CurrentCam = viewCamera;
        return;
    }
    case Cameras::Cinematic: {
        deactivateCurrentCamera(*gm);
        if (engine::SceneObject* cinematic = gm->cinematicCamera.get()) cinematic->setActive(true);
        else warn("finds no GameManager.cinematicCamera");
        showExterior();
        return;
    }
    }
    // A number outside the enumeration (scene data or a script): no view to apply.
    warn("has camera view " + std::to_string(static_cast<int>(cameraView.cameraAngle)) + ", which names no view");
}

// Works on the enumerators' numbers, with explicit rules for the exceptions. The result is never
// Rotational, so the change button can leave the orbit view but not enter it; that is the rotate
// button's job.
Cameras TrainManager::nextCameraView(Cameras current) {
    const int value = static_cast<int>(current);
    if (current == Cameras::TopDownCamera) return Cameras::FixedCamera;
    if (current == Cameras::LeftCamera) return Cameras::BackLeftCamera;
    // The cinematic view and values outside the table have no successor: back to the chase view.
    if (value < static_cast<int>(Cameras::Rotational) || value >= static_cast<int>(Cameras::TopDownCamera))
        return Cameras::FixedCamera;
    // Here value is at least Rotational and below TopDownCamera, so the sum cannot pass
    // TopDownCamera. If TopDownCamera were 6, 5 would give 6, while 6 and 7 were already sent to
    // the chase view above. A view added inside that range joins the button's cycle.
    return static_cast<Cameras>(value + 1);
}

void TrainManager::OnCameraChangeClick() {
    const Cameras next = nextCameraView(cameraView.cameraAngle);
    engine().log().debug(std::to_string(static_cast<int>(next)));
    // Stored before the switch and kept even if ChangeCamera cannot apply it, so the next tap
    // moves on from here instead of retrying the same view.
    cameraView.cameraAngle = next;
    ChangeCamera();
    UIManager* ui = UIManager::Instance.get();
    if (ui)
        if (engine::Image* image = ui->rotationCamImage.get()) image->sprite = ui->rotationl_On_Sprite;
    // This button also ends the rotating view. If the flag stayed true, the next rotate tap would
    // take the switch-off branch and select the chase view instead of the orbit.
    isCamRotation = false;
    closeTutorialBox();
}

// Toggles on isCamRotation, not on cameraAngle. Switching off leads to the chase view, whichever
// view was in use before the orbit.
void TrainManager::OnCameraRotateClick() {
    UIManager* ui = UIManager::Instance.get();
    // A non-null image implies a non-null ui, so the image checks below also cover the sprite
    // reads through ui.
    engine::Image* image = ui ? ui->rotationCamImage.get() : nullptr;
    if (isCamRotation) {
        cameraView.cameraAngle = Cameras::FixedCamera;
        isCamRotation = false;
        if (image) image->sprite = ui->rotationl_On_Sprite;
    } else {
        cameraView.cameraAngle = Cameras::Rotational;
        isCamRotation = true;
        if (image) image->sprite = ui->rotationl_Off_Sprite;
        engine::SceneObject* interior = InteriorObjects.get();
        // The Rotational case of ChangeCamera does not touch the train's models, so the swap to
        // the exterior happens here, and only if the interior was showing.
        if (interior && interior->activeSelf()) {
            interior->setActive(false);
            if (engine::SceneObject* exterior = ExteriorObjects.get()) exterior->setActive(true);
        }
        closeTutorialBox();
    }
    // Runs after both branches because each has just written the view it applies.
    ChangeCamera();
}

void TrainManager::closeTutorialBox() {
    UIManager* ui = UIManager::Instance.get();
    TutorialManager* guide = ui ? ui->tutorial.get() : nullptr;
    engine::SceneObject* box = guide ? guide->tutorialContainer.get() : nullptr;
    // Leaving here also leaves the time scale alone, so a camera tap with no box up does not undo
    // a pause set elsewhere, such as UIManager::PauseClick.
    if (!box || !box->activeSelf()) return;
    engine().log().debug("rotational cameraaaa");
    box->setActive(false);
    engine().time().setTimeScale(1);
}

// Returns void, which lets void callers write "return warn(...)" to report and leave in one step.
// The text passed in continues a sentence that starts with the rig's name, so it should begin with
// a verb.
void TrainManager::warn(const std::string& what) const {
    engine().log().warning("TrainManager on '" + sceneObject().name() + "' " + what);
}
