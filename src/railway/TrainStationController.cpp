/*
 * Takes a train through a station stop, from the call for brakes to departure, together with the
 * cameras, HUD buttons and passengers that go with it. StopAtStation stores the terms and update
 * waits for standstill, after which a timer leads to AfterStopping and the doors. With AutoDrive
 * on, a second timer leads to LeaveWarning and BeforeLeaving; otherwise HUD buttons are shown for
 * the player. Handlers that need the game, the HUD and the train fetch them through BoardFor on
 * every call, and log and give up when one is missing.
 */
#include "railway/TrainStationController.h"

#include <cmath>
#include <vector>

#include "core/CameraObjects.h"
#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "core/WagonController.h"
#include "railway/StationStopTrigger.h"
#include "stations/StationManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIFader.h"

namespace RailroadSystem {

namespace {
// Copies position and rotation only; the target keeps its scale and its parent.
void CopyPose(engine::SceneObject& target, const engine::SceneObject& source) {
    target.transform().setPosition(source.transform().position());
    target.transform().setRotation(source.transform().rotation());
}

// The rig's own object is what is shown and hidden.
void SetRigActive(engine::BlendListCamera& rig, bool active) { rig.sceneObject().setActive(active); }
}  // namespace

void TrainStationController::describe(engine::Describe<TrainStationController>& d) {
    // Seconds from the leave warning to BeforeLeaving (default 3).
    d.field("leaveWarningTime", &TrainStationController::leaveWarningTime);
    // Seconds from standstill to AfterStopping (default 1).
    d.field("onAfterStoppingEventTime", &TrainStationController::onAfterStoppingEventTime);
    // Seconds; read by nothing (default 1).
    d.field("onBeforeLeavingEventTime", &TrainStationController::onBeforeLeavingEventTime);
    // Bound calls raised along the stop: brakes wanted, standstill, after the standstill
    // delay, leave warning, before leaving (auto-drive), departure.
    d.field("onBrakesActivation", &TrainStationController::onBrakesActivation);
    d.field("onStop", &TrainStationController::onStop);
    d.field("onAfterStopping", &TrainStationController::onAfterStopping);
    d.field("onLeaveWarning", &TrainStationController::onLeaveWarning);
    d.field("onBeforeLeaving", &TrainStationController::onBeforeLeaving);
    d.field("onLeave", &TrainStationController::onLeave);

    // The handlers are registered under these exact strings, odd spellings included, so changing a
    // string changes the name the handler is known by.
    d.method("Stop", &TrainStationController::Stop);
    d.method("AfterStopping", &TrainStationController::AfterStopping);
    d.method("OpenDoorFunctionality", &TrainStationController::OpenDoorFunctionality);
    d.method("ActiveStationCamera", &TrainStationController::ActiveStationCamera);
    d.method("ShowWarningBtn", &TrainStationController::ShowWarningBtn);
    d.method("LeaveWarning", &TrainStationController::LeaveWarning);
    d.method("BeforeLeaving", &TrainStationController::BeforeLeaving);
    d.method("Leave", &TrainStationController::Leave);
    d.method("ActiveStopingCamera", &TrainStationController::ActiveStopingCamera);
    d.method("ActiveCinematicCam", &TrainStationController::ActiveCinematicCam);
    d.method("DeactivateCimaticCamera", &TrainStationController::DeactivateCimaticCamera);
}

void TrainStationController::onEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    // May find nothing; update and Leave both test for that and log it.
    _locomotive.reset(component<ILocomotive>());
}

void TrainStationController::update() {
    // Not stopping: nothing to watch.
    if (!_stopping) return;
    // No locomotive: the train can never be seen standing.
    ILocomotive* locomotive = _locomotive.get();
    if (!locomotive) {
        // update comes back here every frame while _stopping stays set, so the flag keeps this to
        // one log line.
        if (!_warnedNoLocomotive) Missing("update", "a locomotive on the same object");
        _warnedNoLocomotive = true;
        return;
    }
    // Still rolling.
    if (std::fabs(locomotive->Speed_MPS()) > kStandstillSpeed) return;

    // Standstill.
    onStop.invoke();
    // Ends the watch, so the standstill steps below run once per stop.
    _stopping = false;
    // Done before the behaviour is tested, so a train that stays for good also has its engines
    // turned off when asked.
    if (_turnOffEngines) locomotive->EnginesOn(false);
    // StopForever, or a negative time-out: the train stays here with the doors shut.
    if (_stationBehaviour != RailroadSystem::StationBehaviour::LeaveAfterTime || _stopTimeout < 0) return;
    invoke([this] { AfterStopping(); }, onAfterStoppingEventTime);
    GameManager* game = GameManager::Instance.get();
    if (!game) return Missing("update", "GameManager.Instance");
    // Both timers count from standstill, not one after the other. With a time-out of 0 this delay
    // is 0 as well, while AfterStopping waits its own default of 1 second. Without AutoDrive no
    // leave warning is scheduled here.
    if (game->AutoDrive) invoke([this] { LeaveWarning(); }, kAutoWarningTimeouts * _stopTimeout);
}

// The terms are stored before Stop because update reads them at standstill. Calling Stop directly
// reuses the terms of the last call, and a second call while the train still rolls replaces them.
void TrainStationController::StopAtStation(RailroadSystem::StationBehaviour stationBehaviour, float stopTimeout,
                                           bool turnOffEngines) {
    _stationBehaviour = stationBehaviour;
    _stopTimeout = stopTimeout;
    _turnOffEngines = turnOffEngines;
    Stop();
}

// Starts the watch in update and asks for brakes through the event. It does not slow the train
// itself: until something else brings the speed down to kStandstillSpeed, the stop goes no
// further.
void TrainStationController::Stop() {
    _stopping = true;
    onBrakesActivation.invoke();
}

// The door step runs before the event, so listeners of onAfterStopping find the doors already
// handled or the open button already shown.
void TrainStationController::AfterStopping() {
    OpenDoorFunctionality();
    onAfterStopping.invoke();
}

// With AutoDrive the doors open and the camera changes at once. A player gets the open button
// instead, and the listener added here changes the camera on the click; it does not open the
// doors.
void TrainStationController::OpenDoorFunctionality() {
    Board board = BoardFor("OpenDoorFunctionality");
    if (!board) return;
    if (board.game->AutoDrive) {
        board.ui->OpenDoors();
        ActiveStationCamera();
        return;
    }
    engine::Button* button = board.ui->openDoorBtn.get();
    if (!button) return Missing("OpenDoorFunctionality", "UIManager.openDoorBtn");
    // One listener for the level: every later stop reuses it instead of stacking another.
    if (_openDoorListenerButton.get() != button) {
        // The listener holds a Ref and asks it on each click, so a click that comes after this
        // controller has gone does nothing.
        engine::Ref<TrainStationController> self(this);
        button->onClick.addListener([self] {
            if (TrainStationController* c = self.get()) c->ActiveStationCamera();
        });
        // Remembering the button itself, rather than a plain flag, means a different button, as
        // after a new HUD, gets its own listener.
        _openDoorListenerButton.reset(button);
    }
    button->sceneObject().setActive(true);
    // A stored value of 0 brings up the tutorial; the value is read here and not changed. The
    // button is already showing, so a missing tutorial part costs the player just the message.
    if (engine().settings().getInt(StoredKeys::GameplayTutorial) == 0) ShowOpenDoorTutorial(*board.ui);
}

// Every part the message needs is checked before anything is written, so the box is not shown with
// old text. A missing animation is logged but the message still appears. Warnings carry the
// caller's name.
void TrainStationController::ShowOpenDoorTutorial(UIManager& ui) {
    TutorialManager* tutorial = ui.tutorial.get();
    if (!tutorial) return Missing("OpenDoorFunctionality", "UIManager.tutorial");
    const size_t index = TutorialManager::kOpenDoorMessage;
    if (index >= tutorial->tutorialData.size()) {
        engine().log().warning("TutorialManager on '" + tutorial->sceneObject().name() + "' has " +
                               std::to_string(tutorial->tutorialData.size()) + " messages; the door message is " +
                               std::to_string(index) + " and is not shown");
        return;
    }
    engine::Text* text = tutorial->tutorialText.get();
    engine::SceneObject* box = tutorial->tutorialContainer.get();
    if (!text || !box) return Missing("OpenDoorFunctionality", "the tutorial's tutorialText or tutorialContainer");
    text->setText(tutorial->tutorialData[index].msg);
    box->setActive(true);
    if (engine::TweenPlayer* tween = tutorial->doAnimation.get()) tween->restart("0");
    else Missing("OpenDoorFunctionality", "the tutorial's doAnimation");
}

// Moves the view from the train's front rig to the station's rig on the door side. BothSides has
// no single rig to choose, so the cameras then stay as they are. A missing front rig is logged and
// the station rig is still shown.
void TrainStationController::ActiveStationCamera() {
    Board board = BoardFor("ActiveStationCamera");
    if (!board) return;
    StationDoorDirection side{};
    StationManager* station = CurrentStation(board, "ActiveStationCamera", side);
    if (!station) return;
    if (side == StationDoorDirection::BothSides) {
        engine().log().debug("both Side");
        return;
    }
    const bool left = side == StationDoorDirection::Left;
    TrainManager& train = *board.train;
    if (engine::BlendListCamera* front = (left ? train.leftfrontView : train.rightfrontView).get())
        SetRigActive(*front, false);
    else
        Missing("ActiveStationCamera", left ? "the train's leftfrontView" : "the train's rightfrontView");
    engine::BlendListCamera* rig = (left ? station->left_Cam : station->Right_Cam).get();
    if (!rig) return Missing("ActiveStationCamera", left ? "the station's left_Cam" : "the station's Right_Cam");
    SetRigActive(*rig, true);
    // The order of the anchors is the order of the rig's child cameras. Once ActiveStopingCamera
    // has run to its end, CurrentCam is the cinematic camera, so the first station camera starts
    // from its pose.
    PlaceRigCameras(*rig,
                    {board.game->CurrentCam.get(), (left ? train.leftCenterView : train.RightCenterView).get(),
                     (left ? train.leftBackView : train.RightBackView).get()},
                    "ActiveStationCamera");
}

void TrainStationController::ShowWarningBtn() {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return Missing("ShowWarningBtn", "UIManager.Instance");
    engine::SceneObject* button = ui->warningBtn.get();
    if (!button) return Missing("ShowWarningBtn", "UIManager.warningBtn");
    button->setActive(true);
}

// A player's warning button is hidden again here. If it cannot be found that is logged and the
// leaving goes on; without a GameManager nothing further is scheduled.
void TrainStationController::LeaveWarning() {
    GameManager* game = GameManager::Instance.get();
    if (!game) return Missing("LeaveWarning", "GameManager.Instance");
    if (!game->AutoDrive) {
        UIManager* ui = UIManager::Instance.get();
        // A missing HUD and a missing button both end up as null and share one warning.
        engine::SceneObject* button = ui ? ui->warningBtn.get() : nullptr;
        if (button) button->setActive(false);
        else Missing("LeaveWarning", "UIManager.warningBtn");
    }
    onLeaveWarning.invoke();
    invoke([this] { BeforeLeaving(); }, leaveWarningTime);
}

// With AutoDrive, onBeforeLeaving is raised straight away while the closing of the doors waits in
// its routine. For a player the close button is shown and the event is not raised.
void TrainStationController::BeforeLeaving() {
    engine().log().debug("Before Leaving");
    Board board = BoardFor("BeforeLeaving");
    if (!board) return;
    if (board.game->AutoDrive) {
        startRoutine(CloseDoorsAfterDelay());
        onBeforeLeaving.invoke();
        return;
    }
    engine::SceneObject* button = board.ui->closeDoorBtn.get();
    if (!button) return Missing("BeforeLeaving", "UIManager.closeDoorBtn");
    button->setActive(true);
}

engine::Routine TrainStationController::CloseDoorsAfterDelay() {
    co_await engine::WaitSeconds(kAutoCloseDoorsDelay);
    // Read after the wait: the HUD may have gone with its scene meanwhile.
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        Missing("BeforeLeaving", "UIManager.Instance");
        co_return;
    }
    ui->CloseDoors();
}

void TrainStationController::Leave() {
    Board board = BoardFor("Leave");
    if (!board) return;
    // The level ends here instead of the train driving on.
    if (board.game->haveToComplete) {
        board.ui->CompleteLevel();
        return;
    }
    // Drops a stop that is still being watched; otherwise update could see the train standing and
    // run the standstill steps just as it sets off.
    _stopping = false;
    if (ILocomotive* locomotive = _locomotive.get()) {
        // Engines are turned on whether or not this stop had turned them off.
        locomotive->EnginesOn(true);
        locomotive->Acceleration(_lastDirection);
        locomotive->Brake(0);
    } else {
        Missing("Leave", "a locomotive on the same object");
    }
    if (engine::Image* throttle = board.ui->acclectionHandle.get()) throttle->setFillAmount(1);
    else Missing("Leave", "UIManager.acclectionHandle");
    onLeave.invoke();
    // Cleared last, so listeners of onLeave still see the station stop. TrainParticles reads this
    // flag too, to let brake sparks play during a stop.
    board.game->isStationStoping = false;
}

// Swaps the driving view for the train's front rig on the door side and makes the cinematic camera
// current. The HUD is hidden before the station is looked up, so it goes even when no station or
// no single side is found; DeactivateCimaticCamera brings it back.
void TrainStationController::ActiveStopingCamera() {
    Board board = BoardFor("ActiveStopingCamera");
    if (!board) return;
    board.ui->ActiveGamePlayUI(false);
    StationDoorDirection side{};
    if (!CurrentStation(board, "ActiveStopingCamera", side)) return;
    if (side == StationDoorDirection::BothSides) {
        engine().log().debug("both Side");
        return;
    }
    const bool left = side == StationDoorDirection::Left;
    GameManager& game = *board.game;
    engine::BlendListCamera* rig = (left ? board.train->leftfrontView : board.train->rightfrontView).get();
    if (!rig) return Missing("ActiveStopingCamera", left ? "the train's leftfrontView" : "the train's rightfrontView");

    // The front rig's first camera starts where the driving view's camera is, so the cut
    // is not seen.
    engine::SceneObject* current = game.CurrentCam.get();
    // Taken from CurrentCam before that reference is replaced at the end. Without it the front rig
    // is still shown, with its first camera left at its own pose.
    const CameraObjects* objects = current ? current->component<CameraObjects>() : nullptr;
    engine::SceneObject* mainCamera = objects ? objects->mainCamera.get() : nullptr;
    if (current) current->setActive(false);
    else Missing("ActiveStopingCamera", "GameManager.CurrentCam");
    SetRigActive(*rig, true);
    engine::SceneObject* first = rig->childCamera(0);
    if (!first) {
        engine().log().warning("Camera rig '" + rig->sceneObject().name() + "' has no child camera to place");
    } else if (!mainCamera) {
        Missing("ActiveStopingCamera", "the current camera rig's CameraObjects.mainCamera");
    } else {
        CopyPose(*first, *mainCamera);
    }

    engine::SceneObject* cinematic = game.cinematicCamera.get();
    if (!cinematic) return Missing("ActiveStopingCamera", "GameManager.cinematicCamera");
    cinematic->setActive(true);
    game.CurrentCam.reset(cinematic);
}

void TrainStationController::ActiveCinematicCam() {
    engine().log().debug("Activate Cinematic Cam");
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return Missing("ActiveCinematicCam", "UIManager.Instance");
    UIFader* fader = ui->Fader.get();
    if (!fader) return Missing("ActiveCinematicCam", "UIManager.Fader");
    // Without this each stop would add another listener, and by the third stop one fade would run
    // ActiveStopingCamera three times. It clears listeners that other code put on this fader as
    // well.
    fader->OnComplete.removeAllListeners();
    engine::Ref<TrainStationController> self(this);
    fader->OnComplete.addListener([self] {
        if (TrainStationController* c = self.get()) c->ActiveStopingCamera();
    });
    // Started after the listener is in place, so the end of the fade cannot be missed.
    fader->FadeInOut(UIFader::FADE::FadeIn, 0.5f, 0);
}

// Goes back from the station view to driving. A missing station or rig skips just the hiding of
// that rig; the camera change, the passengers and the HUD still follow.
void TrainStationController::DeactivateCimaticCamera() {
    Board board = BoardFor("DeactivateCimaticCamera");
    if (!board) return;
    GameManager& game = *board.game;
    TrainManager& train = *board.train;

    StationDoorDirection side{};
    if (StationManager* station = CurrentStation(board, "DeactivateCimaticCamera", side)) {
        if (side == StationDoorDirection::BothSides) {
            engine().log().debug("both Side");
        } else {
            const bool left = side == StationDoorDirection::Left;
            if (engine::BlendListCamera* rig = (left ? station->left_Cam : station->Right_Cam).get())
                SetRigActive(*rig, false);
            else
                Missing("DeactivateCimaticCamera", left ? "the station's left_Cam" : "the station's Right_Cam");
        }
    }

    // ChangeCamera takes no argument, so the wanted angle has to be set before the call.
    train.cameraView.cameraAngle = Cameras::FixedCamera;
    train.ChangeCamera();
    // AutoDrive departs from here, before the passengers are switched. When Leave completes the
    // level instead, the steps below still run.
    if (game.AutoDrive) Leave();

    // Copies: showing and hiding objects runs their callbacks, which may edit these lists.
    const std::vector<engine::Ref<WagonController>> wagons = train.wagonsController;
    for (size_t i = 0; i < wagons.size(); ++i) {
        WagonController* wagon = wagons[i].get();
        // A gap in the list is logged and passed over, so the remaining wagons still get their
        // seated passengers.
        if (!wagon) {
            Missing("DeactivateCimaticCamera", "the train's wagonsController " + std::to_string(i));
            continue;
        }
        engine::SceneObject* seated = wagon->seatedPassengers.get();
        if (!seated) {
            engine().log().warning("WagonController on '" + wagon->sceneObject().name() + "' has no seatedPassengers");
            continue;
        }
        seated->setActive(true);
        engine().log().debug("PassengerHere");
    }
    const std::vector<engine::Ref<engine::SceneObject>> passengers = game.passengers;
    for (const auto& passenger : passengers)
        if (engine::SceneObject* p = passenger.get()) p->setActive(false);
    board.ui->ActiveGamePlayUI(true);
}

// Looks the three up in order and stops at the first one missing, so one warning names it and the
// board comes back partly filled. The train is reached through the game, which is why the game
// comes first. Callers test the board before using any of it.
TrainStationController::Board TrainStationController::BoardFor(const char* handler) const {
    Board board;
    board.game = GameManager::Instance.get();
    if (!board.game) {
        Missing(handler, "GameManager.Instance");
        return board;
    }
    board.ui = UIManager::Instance.get();
    if (!board.ui) {
        Missing(handler, "UIManager.Instance");
        return board;
    }
    board.train = board.game->train.get();
    if (!board.train) Missing(handler, "GameManager.train");
    return board;
}

// Writes side just when it returns a station; on null the caller's value is untouched and the
// reason has been logged.
StationManager* TrainStationController::CurrentStation(const Board& board, const char* handler,
                                                       StationDoorDirection& side) const {
    StationManager* station = board.train->currentStation.get();
    if (!station) {
        Missing(handler, "the train's currentStation");
        return nullptr;
    }
    StationStopTrigger* trigger = station->stationtrigger.get();
    if (!trigger) {
        engine().log().warning("StationManager on '" + station->sceneObject().name() + "' has no stationtrigger");
        return nullptr;
    }
    side = trigger->StationDoorDirection();
    return station;
}

// Pairs child camera i with anchor i. A rig with two cameras gets a warning, its two are placed
// and the loop ends at the third; cameras beyond the anchors are not moved. A null anchor is
// logged and leaves its camera where it was.
void TrainStationController::PlaceRigCameras(engine::BlendListCamera& rig,
                                             const std::array<engine::SceneObject*, 3>& anchors,
                                             const char* handler) const {
    if (rig.cameraCount() < anchors.size())
        engine().log().warning("Camera rig '" + rig.sceneObject().name() + "' has " + std::to_string(rig.cameraCount()) +
                               " child cameras; a station view needs " + std::to_string(anchors.size()));
    // Must keep the order of the anchors passed in, or a warning would name the wrong one.
    static const char* const kAnchorNames[] = {"GameManager.CurrentCam", "the train's centre view anchor",
                                               "the train's back view anchor"};
    for (size_t i = 0; i < anchors.size(); ++i) {
        engine::SceneObject* camera = rig.childCamera(i);
        if (!camera) break;  // reported above
        if (!anchors[i]) {
            Missing(handler, kAnchorNames[i]);
            continue;
        }
        CopyPose(*camera, *anchors[i]);
    }
}

// Returns nothing, which lets callers log and leave in one return statement. For an object called
// Loco, Leave without a game logs: TrainStationController on 'Loco': Leave found no
// GameManager.Instance.
void TrainStationController::Missing(const char* handler, const std::string& what) const {
    engine().log().warning("TrainStationController on '" + sceneObject().name() + "': " + handler + " found no " + what);
}

}  // namespace RailroadSystem
