/*
 * Builds a complete station stop in code: level board, sound, HUD, cameras, a train with wagons,
 * and a station with a stop trigger. stopWorld runs the builders in a fixed order; each stores raw
 * pointers in the shared StopWorld for later builders and tests, and puts the same objects into
 * the references of the game's managers. The train waits well short of the station until
 * runIntoStation places it in the trigger and steps one frame, and backOut reverses that.
 */
#include "support/StationBuilders.h"

#include <cmath>

#include "core/CameraObjects.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "railway/DemoUI_v3.h"
#include "railway/SplineBasedLocomotive.h"
#include "support/UiBuilder.h"
#include "tutorial/TutorialManager.h"

namespace testing_support {

namespace {
using RailroadSystem::TrainDoor;

// The stop zone stands at the origin. Its size of 20 and the train collider's 2 are small beside
// this gap of 200, so a newly built train does not touch it.
constexpr float kApproachZ = -200;

engine::SceneObject& posed(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                           engine::Vector3 position, engine::Vector3 eulerDeg) {
    engine::SceneObject& o = e.createObject(name, parent);
    o.transform().setPosition(position);
    o.transform().setRotation(engine::Quaternion::euler(eulerDeg));
    return o;
}

engine::AudioSource& sound(engine::Engine& e, engine::SceneObject& parent, const std::string& name) {
    auto& s = e.createObject(name, &parent).addComponent<engine::AudioSource>();
    // With play on awake off, a source that plays in a test was started by the code under test.
    // The clip carries the same name as its object, so either identifies the sound.
    s.setPlayOnAwake(false);
    s.setClip(std::make_shared<engine::AudioClip>(name, 2.0f));
    return s;
}

// A rig with `cameras` child cameras; inactive until the stop shows it.
engine::BlendListCamera& rigWith(engine::Engine& e, const std::string& name, engine::SceneObject* parent,
                                 size_t cameras) {
    engine::SceneObject& o = e.createObject(name, parent);
    o.setActive(false);
    auto& rig = o.addComponent<engine::BlendListCamera>();
    // Children are numbered from 0, as in "LeftFrontView.cam0". A count of 0 leaves the rig
    // without children.
    for (size_t i = 0; i < cameras; ++i) e.createObject(name + ".cam" + std::to_string(i), &o);
    return rig;
}

TrainDoor& door(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                const std::shared_ptr<Journal>& journal) {
    engine::SceneObject& o = e.createObject(name, &parent);
    auto& animator = o.addComponent<engine::Animator>();
    animator.setDefaultState("Closed");
    // Starts disabled, so the door animates only once something enables the animator.
    animator.setEnabled(false);
    // Wagons and engine car are all given the same journal, so door openings along the whole train
    // form one sequence.
    o.addComponent<DoorOpeningJournal>(journal);
    auto& d = o.addComponent<TrainDoor>();
    d.animator.reset(&animator);
    return d;
}

// The vehicle's doors controller and doors; the controller goes on last so that, once the
// vehicle is activated, its first enable finds the locomotive and the wagons.
Vehicle vehicle(engine::Engine& e, engine::SceneObject& object, int doorsPerSide, const std::shared_ptr<Journal>& journal) {
    Vehicle v;
    v.object = &object;
    // The name tells vehicle, side and index: "Wagon0.L1" is the second left door of the first
    // wagon.
    for (int i = 0; i < doorsPerSide; ++i) v.left.push_back(&door(e, object, object.name() + ".L" + std::to_string(i), journal));
    for (int i = 0; i < doorsPerSide; ++i) v.right.push_back(&door(e, object, object.name() + ".R" + std::to_string(i), journal));
    v.openSound = &sound(e, object, object.name() + ".open");
    v.closeSound = &sound(e, object, object.name() + ".close");
    v.warningSound = &sound(e, object, object.name() + ".warning");
    auto& doors = object.addComponent<RailroadSystem::TrainDoorsController>();
    // The controller's lists keep the order of v.left and v.right, so the same index means the
    // same door in both. With no doors per side they stay empty.
    for (auto* d : v.left) doors.passengerDoorsLeft.emplace_back(d);
    for (auto* d : v.right) doors.passengerDoorsRight.emplace_back(d);
    doors.openPassengerDoorSFX.reset(v.openSound);
    doors.closePassengerDoorSFX.reset(v.closeSound);
    doors.closeDoorsWarningSFX.reset(v.warningSound);
    v.doors = &doors;
    return v;
}

void buildHud(engine::Engine& e, StopWorld& w) {
    // The board must already be filled in: the UI manager, the tutorial and its box are taken from
    // it, not created here.
    UIManager& ui = *w.board.ui;
    w.canvas = &e.createObject("CanvasMain");
    w.speedometer = &e.createObject("Speedometer");
    w.openDoorBtn = &uiObject(e, "OpenDoorBtn", UiLayout{}).addComponent<engine::Button>();
    // The door button, the warning and the close button all start hidden, so a test can see which
    // of them the stop brings up.
    w.openDoorBtn->sceneObject().setActive(false);
    w.warningBtn = &uiObject(e, "WarningBtn", UiLayout{});
    w.warningBtn->setActive(false);
    w.closeDoorBtn = &uiObject(e, "CloseDoorBtn", UiLayout{});
    w.closeDoorBtn->setActive(false);
    engine::SceneObject& cover = uiObject(e, "Fader", UiLayout::stretched());
    auto& image = cover.addComponent<engine::Image>();
    // The cover stretches over the whole canvas, so its image starts disabled and hides nothing
    // until a fade begins.
    image.setEnabled(false);
    w.fader = &cover.addComponent<UIFader>();
    w.fader->img.reset(&image);
    ui.CanvasMain.reset(w.canvas);
    ui.speedoMeter.reset(w.speedometer);
    ui.openDoorBtn.reset(w.openDoorBtn);
    ui.warningBtn.reset(w.warningBtn);
    ui.closeDoorBtn.reset(w.closeDoorBtn);
    ui.Fader.reset(w.fader);

    // Scene data binds the HUD buttons to their handlers.
    engine::Ref<UIManager> hud(&ui);
    w.openDoorBtn->onClick.addListener([hud] {
        // The listener holds a Ref instead of a raw pointer, so a click after the manager is gone
        // does nothing.
        if (hud) hud->OpenDoors();
    });

    TutorialManager& tutorial = *w.board.tutorial;
    w.board.tutorialBox->setActive(false);
    w.board.tutorialBox->addComponent<engine::RectTransform>();
    w.tutorialText = &w.board.tutorialBox->addComponent<engine::Text>();
    w.tutorialTween = &w.board.tutorialBox->addComponent<engine::TweenPlayer>();
    // The tutorial box grows from half size to full size in half a second.
    engine::TweenAnimation pop;
    pop.id = "0";
    pop.kind = engine::TweenKind::Scale;
    pop.from = {0.5f, 0.5f, 0.5f};
    pop.to = {1, 1, 1};
    pop.duration = 0.5f;
    w.tutorialTween->animations.push_back(pop);
    tutorial.tutorialText.reset(w.tutorialText);
    tutorial.doAnimation.reset(w.tutorialTween);
    // Cleared first, so the list is exactly "message 0" to "message 10" whatever the board had put
    // there.
    tutorial.tutorialData.clear();
    for (size_t i = 0; i < 11; ++i) tutorial.tutorialData.push_back({"message " + std::to_string(i)});
}

void buildCameras(engine::Engine& e, StopWorld& w) {
    GameManager& game = *w.board.game;
    w.fixedCamera = &e.createObject("FixedCameraRig");
    // The main and cinematic cameras differ in both position and rotation, so samePose can tell
    // which of them another object was aligned with.
    w.mainCamera = &posed(e, "FixedCameraRig.Main", w.fixedCamera, {3, 4, -20}, {10, 20, 0});
    w.fixedCamera->addComponent<CameraObjects>().mainCamera.reset(w.mainCamera);
    w.cinematicCamera = &posed(e, "CinematicCamera", nullptr, {-5, 8, 12}, {30, -45, 0});
    w.cinematicCamera->setActive(false);
    game.fixedCamera.reset(w.fixedCamera);
    // The fixed rig is left active and made current while the cinematic camera is inactive, as in
    // ordinary driving before a stop.
    game.CurrentCam.reset(w.fixedCamera);
    game.cinematicCamera.reset(w.cinematicCamera);
    for (int i = 0; i < 3; ++i) {
        w.passengers.push_back(&e.createObject("Passenger" + std::to_string(i)));
        // The same objects in the same order as w.passengers, so indices match between the test's
        // list and the game's.
        game.passengers.emplace_back(w.passengers.back());
    }
}

void buildTrain(engine::Engine& e, StopWorld& w, const StopOptions& o) {
    GameManager& game = *w.board.game;
    for (int i = 0; i < o.wagons; ++i) {
        engine::SceneObject& object = e.createObject("Wagon" + std::to_string(i));
        // Kept inactive until the end of buildTrain, so no wagon component starts before the whole
        // train is wired.
        object.setActive(false);
        Vehicle v = vehicle(e, object, o.doorsPerSide, w.doorsOpened);
        v.wagon = &object.addComponent<WagonController>();
        v.seated = &e.createObject(object.name() + ".Seated", &object);
        v.seated->setActive(false);
        v.wagon->seatedPassengers.reset(v.seated);
        // The list takes a copy of v, so every field must be filled in before this line; a later
        // change to v would not reach w.wagons.
        w.wagons.push_back(v);
    }

    w.train = &e.createObject("PlayerTrain");
    w.train->setActive(false);
    w.train->setTag("Player");
    // Set before the views below are attached, because their positions are worked out from this
    // starting point.
    w.train->transform().setPosition({0, 0, kApproachZ});
    w.train->addComponent<engine::Collider>().setSize({2, 2, 2});
    w.train->addComponent<engine::Body>();
    w.locomotive = &w.train->addComponent<CoupledLocomotiveDouble>();
    // The train starts under way, with engines, acceleration and both brake flags set, so a stop
    // that changes one of them leaves a visible difference.
    w.locomotive->enginesOn = true;
    w.locomotive->kph = 40;
    w.locomotive->acceleration = 0.6f;
    w.locomotive->automaticBrakes = true;
    w.locomotive->emergencyBrakes = true;
    // Filled before the train is activated, since the doors controller looks for the coupled
    // wagons on its first enable.
    for (const Vehicle& v : w.wagons) w.locomotive->coupled.emplace_back(v.object);
    // Only for the HUD, which clears this locomotive's forceStop; it never runs.
    auto& splineLocomotive = w.train->addComponent<RailroadSystem::SplineBasedLocomotive>();
    splineLocomotive.setEnabled(false);
    w.controller = &w.train->addComponent<RailroadSystem::TrainStationController>();
    w.engineCar = vehicle(e, *w.train, o.doorsPerSide, w.doorsOpened);

    // The front views are camera rigs, which start inactive; the centre and back views are plain
    // objects that only mark a pose.
    w.leftFront = &rigWith(e, "LeftFrontView", w.train, o.frontRigCameras);
    w.rightFront = &rigWith(e, "RightFrontView", w.train, o.frontRigCameras);
    // Positions include the train's own start: the centre views are 10 ahead of it, at z -190, and
    // the back views 30 behind, at z -230. As children of the train they move with it afterwards.
    w.leftCenter = &posed(e, "LeftCenterView", w.train, {-6, 2, kApproachZ + 10}, {0, 90, 0});
    w.leftBack = &posed(e, "LeftBackView", w.train, {-6, 2, kApproachZ - 30}, {0, 60, 0});
    w.rightCenter = &posed(e, "RightCenterView", w.train, {6, 2, kApproachZ + 10}, {0, -90, 0});
    w.rightBack = &posed(e, "RightBackView", w.train, {6, 2, kApproachZ - 30}, {0, -60, 0});

    w.rig = &w.train->addComponent<RecordingTrainManager>();
    w.rig->splineBasedLocomotive.reset(&splineLocomotive);
    w.rig->trainDoorsController.reset(w.engineCar.doors);
    w.rig->trainStationController.reset(w.controller);
    w.rig->leftfrontView.reset(w.leftFront);
    w.rig->rightfrontView.reset(w.rightFront);
    w.rig->leftCenterView.reset(w.leftCenter);
    w.rig->leftBackView.reset(w.leftBack);
    w.rig->RightCenterView.reset(w.rightCenter);
    w.rig->RightBackView.reset(w.rightBack);
    // Same order as w.wagons, so an index names the same wagon in both lists.
    for (const Vehicle& v : w.wagons) w.rig->wagonsController.emplace_back(v.wagon);
    // Agrees with the current camera that buildCameras chose, so the train and the game start out
    // with the same view.
    w.rig->cameraView.cameraAngle = RailroadSystem::Cameras::FixedCamera;
    game.train.reset(w.rig);
    game.trains.emplace_back(w.rig);

    // Wagons go first, so their components are already active when those on the train are enabled
    // and look for them.
    for (const Vehicle& v : w.wagons) v.object->setActive(true);
    w.train->setActive(true);
}

// Unlike the train, the station is active while it is being set up. No frame is stepped between
// creating the zone and its last setting, and the train is still far away.
void buildStation(engine::Engine& e, StopWorld& w, const StopOptions& o) {
    engine::SceneObject& root = e.createObject("Station");
    w.station = &root.addComponent<StationManager>();
    w.leftCam = &rigWith(e, "Station.LeftCam", &root, o.stationRigCameras);
    w.rightCam = &rigWith(e, "Station.RightCam", &root, o.stationRigCameras);
    w.station->left_Cam.reset(w.leftCam);
    w.station->Right_Cam.reset(w.rightCam);

    engine::SceneObject& zone = e.createObject("Station.StopTrigger", &root);
    auto& collider = zone.addComponent<engine::Collider>();
    // A trigger only reports the overlap; a solid collider would push against the train.
    collider.isTrigger = true;
    // The zone is never moved from the origin, which is the spot where runIntoStation puts the
    // train.
    collider.setSize({20, 20, 20});
    w.trigger = &zone.addComponent<RailroadSystem::StationStopTrigger>();
    w.trigger->TrainActivity(o.activity);
    w.trigger->StationDoorDirection(o.side);
    w.trigger->StopMode(o.stopMode);
    w.trigger->StationBehaviour(o.behaviour);
    w.trigger->StopTimeout(o.stopTimeout);
    w.trigger->RandomStopProbability(o.randomStopProbability);
    w.trigger->TurnOffEngines(o.turnOffEngines);
    w.station->stationtrigger.reset(w.trigger);
}
}  // namespace

// The train is placed in the middle of the zone, not driven there, and the overlap is noticed in
// the single frame stepped here, a sixtieth of a second. A stop that takes longer needs further
// steps from the caller.
void StopWorld::runIntoStation() {
    train->transform().setPosition({0, 0, 0});
    train->engine().step(1.0f / 60.0f);
}

void StopWorld::backOut() {
    // Back to the position it was built at, so the train leaves the zone and can be run in again.
    train->transform().setPosition({0, 0, kApproachZ});
    train->engine().step(1.0f / 60.0f);
}

StopWorld stopWorld(engine::Engine& e, const StopOptions& o) {
    StopWorld w;
    // The board comes first because every later builder writes into its managers. The train
    // follows the HUD and cameras since its components start inside buildTrain and may use them.
    w.board = levelBoard(e);
    w.board.game->AutoDrive = o.autoDrive;
    w.sound = buildSoundRig(e);
    w.panel = &e.createObject("DrivingPanel").addComponent<DemoUI_v3>();
    // Disabled so that the panel does not run its own frames; it is there for the game to refer
    // to.
    w.panel->setEnabled(false);
    w.board.game->demoUI_V3.reset(w.panel);
    buildHud(e, w);
    // Must follow buildHud, which refills the list with eleven messages. A value of 3 keeps
    // "message 0" to "message 2", while 13 adds two default entries at the end.
    w.board.tutorial->tutorialData.resize(o.tutorialMessages);
    buildCameras(e, w);
    buildTrain(e, w, o);
    buildStation(e, w, o);
    // Returning by value is fine for the click listener, which captured a reference to the UI
    // manager and nothing inside w.
    return w;
}

bool samePose(const engine::SceneObject& a, const engine::SceneObject& b) {
    const engine::Vector3 d = a.transform().position() - b.transform().position();
    const float angle = engine::Quaternion::angle(a.transform().rotation(), b.transform().rotation());
    // Both tests must pass, and the small tolerances absorb float rounding: objects 0.0005 apart
    // still match, while 0.002 apart they do not, however well the rotations agree.
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 1e-3f && angle < 0.05f;
}

}  // namespace testing_support
