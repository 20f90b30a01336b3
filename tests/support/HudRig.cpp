/*
 * Builds the HUD test rig in code and hands back pointers to its parts. buildHudRig works from the
 * inside out: sound, board, train, station, ads, fader and tutorial come first, and the UIManager
 * last, because its fields point at what was made before it. The scene objects live in the engine
 * and the rig holds plain pointers to them, so a rig is of no use once its engine is gone. No
 * frame runs here, which leaves a test free to change the setup before its first step.
 */
#include "support/HudRig.h"

#include "engine/render/Animator.h"

namespace testing_support {

engine::SceneObject& rigObject(engine::Engine& e, const char* name, engine::SceneObject* parent, bool active) {
    engine::SceneObject& o = e.createObject(name, parent);
    // Set before the caller can add a component, so whatever is added to a hidden object finds it
    // already inactive.
    o.setActive(active);
    return o;
}

// Each call makes a new asset, so two sprites of the same name are still different pointers.
std::shared_ptr<engine::Sprite> namedSprite(const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->setName(name);
    return s;
}

HudRig buildHudRig(engine::Engine& e) {
    HudRig r;
    // Created first, as in the game (it comes from the first scene), so it starts first.
    r.sound = buildSoundRig(e);

    engine::SceneObject& board = e.createObject("Board");
    r.data = &board.addComponent<GameData>();
    r.game = &board.addComponent<GameManager>();
    // Their own first frames (colour seeding, level loading) are not under test.
    r.data->setEnabled(false);
    r.game->setEnabled(false);
    // Points the shared instances at this rig's board, so code that goes through Instance meets
    // the same objects as the test.
    GameData::Instance.reset(r.data);
    GameManager::Instance.reset(r.game);

    engine::SceneObject& trainObject = e.createObject("Train");
    r.train = &trainObject.addComponent<TrainManager>();
    r.cab = &trainObject.addComponent<HeatandWaterSystem>();
    r.dropManager = &trainObject.addComponent<RecordingDropManager>();
    engine::SceneObject& loco = e.createObject("Locomotive", &trainObject);
    // Switched off before its components are added, so none of them is added to an active object.
    loco.setActive(false);
    r.locomotive = &loco.addComponent<RailroadSystem::SplineBasedLocomotive>();
    r.doors = &loco.addComponent<RailroadSystem::TrainDoorsController>();
    r.stationController = &loco.addComponent<RecordingStationController>();
    engine::SceneObject& door = e.createObject("LeftDoor", &loco);
    r.leftDoor = &door.addComponent<RailroadSystem::TrainDoor>();
    r.leftDoor->animator.reset(&door.addComponent<engine::Animator>());
    // Only the left list gets a door, so the side chosen next has to be Left, and so does the
    // trigger's further down; the right side would have no door to move.
    r.doors->passengerDoorsLeft.push_back(r.leftDoor);
    r.doors->StationDoorDirection(RailroadSystem::StationDoorDirection::Left);
    r.train->splineBasedLocomotive.reset(r.locomotive);
    r.train->trainDoorsController.reset(r.doors);
    r.train->trainStationController.reset(r.stationController);
    r.train->passengersDropManager.reset(r.dropManager);
    r.game->train.reset(r.train);
    // This flag and the locomotive's forceStop together describe a train held at a station. They
    // are set by hand because no train drives in here.
    r.game->isStationStoping = true;
    r.locomotive->forceStop = true;

    engine::SceneObject& stationObject = e.createObject("Station");
    r.station = &stationObject.addComponent<RecordingStation>();
    r.trigger = &e.createObject("StopTrigger", &stationObject).addComponent<RailroadSystem::StationStopTrigger>();
    r.trigger->StationDoorDirection(RailroadSystem::StationDoorDirection::Left);
    r.trigger->StopTimeout(5);
    r.station->stationtrigger.reset(r.trigger);
    // Closes the chain from the game manager to this stop: train, then currentStation, then
    // stationtrigger. The HUD's calls on the station therefore land in the recording one.
    r.train->currentStation.reset(r.station);

    r.ads = &e.createObject("Ads").addComponent<RecordingAds>();

    engine::SceneObject& faderObject = e.createObject("Fader");
    r.fader = &faderObject.addComponent<UIFader>();
    r.faderImage = &faderObject.addComponent<engine::Image>();
    r.faderImage->setEnabled(false);
    r.fader->img.reset(r.faderImage);

    engine::SceneObject& tutorialObject = e.createObject("Tutorial");
    r.tutorial = &tutorialObject.addComponent<TutorialManager>();
    // The box starts hidden and the two markers shown. The markers are the box's siblings, not its
    // children, so showing or hiding the box leaves their own active flags alone.
    r.tutorial->tutorialContainer.reset(&rigObject(e, "TutorialBox", &tutorialObject, false));
    r.tutorial->WaterTutorail.reset(&rigObject(e, "WaterMarker", &tutorialObject, true));
    r.tutorial->HeatTutorail.reset(&rigObject(e, "HeatMarker", &tutorialObject, true));

    engine::SceneObject& hudObject = e.createObject("HUD");
    r.canvasMain = &rigObject(e, "CanvasMain", &hudObject, true);
    r.speedoMeter = &rigObject(e, "Speedometer", &hudObject, true);
    // The rig keeps the Button component here but only the scene object for the close button, so
    // their visibility is read in different ways.
    r.openDoorBtn = &rigObject(e, "OpenDoor", &hudObject, true).addComponent<engine::Button>();
    r.closeDoorBtn = &rigObject(e, "CloseDoor", &hudObject, true);
    r.warningBtn = &rigObject(e, "Warning", &hudObject, false);
    r.pausePanel = &rigObject(e, "PausePanel", &hudObject, false);
    r.activityPanel = &rigObject(e, "ActivityPanel", &hudObject, false);
    r.musicBtn = &rigObject(e, "MusicButton", &hudObject, true).addComponent<engine::Image>();
    r.musicOn = namedSprite("MusicOn");
    r.musicOff = namedSprite("MusicOff");

    // Added once every element exists. Its object is active, so the references below have to be
    // filled in before the first step, when the manager starts.
    r.hud = &hudObject.addComponent<UIManager>();
    r.hud->gameManager.reset(r.game);
    r.hud->Fader.reset(r.fader);
    r.hud->CanvasMain.reset(r.canvasMain);
    r.hud->speedoMeter.reset(r.speedoMeter);
    r.hud->openDoorBtn.reset(r.openDoorBtn);
    r.hud->closeDoorBtn.reset(r.closeDoorBtn);
    r.hud->warningBtn.reset(r.warningBtn);
    r.hud->pausePanel.reset(r.pausePanel);
    r.hud->ActivityCompletedPanel.reset(r.activityPanel);
    r.hud->musicBtn.reset(r.musicBtn);
    // The rig keeps pointers to both sprites as well, so a test can compare the music button's
    // picture with them.
    r.hud->musicOn_Sprite = r.musicOn;
    r.hud->musicOff_Sprite = r.musicOff;
    r.hud->tutorial.reset(r.tutorial);
    return r;
}

}  // namespace testing_support
