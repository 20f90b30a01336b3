#include "core/UIManager.h"

#include "ads/admanager.h"
#include "audio/SoundManager.h"
#include "audio/VolumeDecibels.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "core/TrainManager.h"
#include "engine/Describe.h"
#include "events/TraficSignManager.h"
#include "frontend/LoadSceneManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/StationStopTrigger.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"
#include "stations/PassengersDropManager.h"
#include "stations/StationManager.h"
#include "systems/HeatandWaterSystem.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIFader.h"

namespace {

// Stored "Music" of the toggle, linear; "on" means above the off level.
constexpr float kMusicOnVolume = 0.7f;
constexpr float kMusicOffVolume = VolumeDecibels::kQuietestLinear;
// The doors-closed fade: cover in 0.5 s, no delay.
constexpr float kDoorsClosedFadeSeconds = 0.5f;
// The resume routine's two real-time waits.
constexpr double kResumeFirstWait = 0.25;
constexpr double kResumeSecondWait = 1.25;

}  // namespace

void UIManager::describe(engine::Describe<UIManager>& d) {
    d.field("gameManager", &UIManager::gameManager);
    // The full-screen fader; the level fades in through it once the train is in place.
    d.field("Fader", &UIManager::Fader);
    // The driving HUD.
    d.field("CanvasMain", &UIManager::CanvasMain);
    // The engine button, shown once the level is ready (its parent is the button's group).
    d.field("EngineOn_Off", &UIManager::EngineOn_Off);
    // The driving controls group.
    d.field("controls", &UIManager::controls);
    // The speedometer group, shown and hidden with CanvasMain.
    d.field("speedoMeter", &UIManager::speedoMeter);
    // Door and warning buttons of a station stop; the station controller shows them.
    d.field("openDoorBtn", &UIManager::openDoorBtn);
    d.field("closeDoorBtn", &UIManager::closeDoorBtn);
    d.field("warningBtn", &UIManager::warningBtn);
    // Camera buttons; the train rig registers its handlers on them.
    d.field("CameraRotateBtn", &UIManager::CameraRotateBtn);
    d.field("CameraChangeBtn", &UIManager::CameraChangeBtn);
    // Fill image of the throttle handle, 0..1.
    d.field("acclectionHandle", &UIManager::acclectionHandle);
    // The switch-direction slider group.
    d.field("steeringCanvasG", &UIManager::steeringCanvasG);
    // Rotate-camera button image and its sprites for the rotating view on and off.
    d.field("rotationCamImage", &UIManager::rotationCamImage);
    d.field("rotationl_On_Sprite", &UIManager::rotationl_On_Sprite);
    d.field("rotationl_Off_Sprite", &UIManager::rotationl_Off_Sprite);
    // Music button image; it shows musicOff_Sprite while the music plays (the tap turns it
    // off) and musicOn_Sprite while it is off.
    d.field("musicBtn", &UIManager::musicBtn);
    d.field("musicOn_Sprite", &UIManager::musicOn_Sprite);
    d.field("musicOff_Sprite", &UIManager::musicOff_Sprite);
    // The loading overlay, visible from the scene's start until the level has loaded.
    d.field("fakeLoading", &UIManager::fakeLoading);
    d.field("pausePanel", &UIManager::pausePanel);
    // Result panels of a career level.
    d.field("CompletePanel", &UIManager::CompletePanel);
    d.field("FailPanel", &UIManager::FailPanel);
    // The loading screen that leaves the scene.
    d.field("loading", &UIManager::loading);
    // Reward shown on the complete panel, in cash.
    d.field("rewardAmountText", &UIManager::rewardAmountText);
    // Gauge needles, turned about their z axis by the gauges.
    d.field("speedNeedle", &UIManager::speedNeedle);
    d.field("rpmNeedle", &UIManager::rpmNeedle);
    d.field("fuelNeedle", &UIManager::fuelNeedle);
    d.field("heatNeedle", &UIManager::heatNeedle);
    d.field("waterNeedle", &UIManager::waterNeedle);
    // Heat and water warning lamps and their in-range and out-of-range sprites.
    d.field("heatIndicator", &UIManager::heatIndicator);
    d.field("waterIndicator", &UIManager::waterIndicator);
    d.field("greenIndicator", &UIManager::greenIndicator);
    d.field("redIndicator", &UIManager::redIndicator);
    d.field("traficSignManager", &UIManager::traficSignManager);
    d.field("tutorial", &UIManager::tutorial);
    // Skip-tutorial button, shown by the tutorial on its first frame.
    d.field("sliptutorial", &UIManager::sliptutorial);
    // Race countdown images, shown in turn.
    d.field("one", &UIManager::one);
    d.field("two", &UIManager::two);
    d.field("three", &UIManager::three);
    d.field("go", &UIManager::go);
    // Race result panel, in-level win and lose banners, the result title and its sprites.
    d.field("raceCompletePanel", &UIManager::raceCompletePanel);
    d.field("gp_YouWin", &UIManager::gp_YouWin);
    d.field("gp_YouLose", &UIManager::gp_YouLose);
    d.field("titleImg", &UIManager::titleImg);
    d.field("youWin", &UIManager::youWin);
    d.field("youLose", &UIManager::youLose);
    // Reward shown on the race result panel, in cash.
    d.field("racerewardText", &UIManager::racerewardText);
    d.field("ActivityCompletedPanel", &UIManager::ActivityCompletedPanel);
    // True while the train stands in an activity station; normally set by the stop trigger.
    d.field("isActivtyArea", &UIManager::isActivtyArea);
    // The music toggle's state; the first frame reads it from the stored "Music" and then
    // turns the music off, so a value from scene data does not last.
    d.field("music", &UIManager::music);

    d.method("ActiveGamePlayUI", &UIManager::ActiveGamePlayUI);
    d.method("OpenDoors", &UIManager::OpenDoors);
    d.method("CloseDoors", &UIManager::CloseDoors);
    d.method("GiveLeaveWarning", &UIManager::GiveLeaveWarning);
    d.method("ActivityCompleted", &UIManager::ActivityCompleted);
    d.method("Continue", &UIManager::Continue);
    d.method("PauseClick", &UIManager::PauseClick);
    d.method("ResumeGame", &UIManager::ResumeGame);
    d.method("MusicClick", &UIManager::MusicClick);
    d.method("OnMusic", &UIManager::OnMusic);
    d.method("OffMusic", &UIManager::OffMusic);
    d.method("SetMusicOnstart", &UIManager::SetMusicOnstart);
    d.method("WaterHandle", &UIManager::WaterHandle);
    d.method("SpeedHandle", &UIManager::SpeedHandle);
    d.method("ShowCustomAnalytics", &UIManager::ShowCustomAnalytics);
    d.method("CompleteLevel", &UIManager::CompleteLevel);
    d.method("RaceCompleteLevel", &UIManager::RaceCompleteLevel);
    d.method("LevelFail", &UIManager::LevelFail);
    d.method("NextClick", &UIManager::NextClick);
    d.method("NextRaceClick", &UIManager::NextRaceClick);
    d.method("Restart", &UIManager::Restart);
    d.method("HomeClick", &UIManager::HomeClick);
}

void UIManager::awake() { Instance.reset(this); }

void UIManager::start() {
    SetMusicOnstart();
    OffMusic();
}

// --- driving HUD ---------------------------------------------------------------------------

void UIManager::ActiveGamePlayUI(bool value) {
    engine::SceneObject* canvas = CanvasMain.get();
    if (!canvas) return missing("ActiveGamePlayUI", "CanvasMain");
    canvas->setActive(value);
    engine::SceneObject* speedometer = speedoMeter.get();
    if (!speedometer) return missing("ActiveGamePlayUI", "speedoMeter");
    speedometer->setActive(value);
}

// --- station stop --------------------------------------------------------------------------

void UIManager::OpenDoors() {
    engine::Button* button = openDoorBtn.get();
    if (!button) return missing("OpenDoors", "openDoorBtn");
    button->sceneObject().setActive(false);
    TrainManager* train = playerTrain("OpenDoors");
    if (!train) return;
    RailroadSystem::TrainDoorsController* doors = train->trainDoorsController.get();
    if (!doors) return missing("OpenDoors", "gameManager.train.trainDoorsController");
    doors->OpenPassengersDoors();

    // Opening the doors while the tutorial's box is up marks the gameplay tutorial done.
    // A HUD without a tutorial has no box that could be up: boarding must still go on, so
    // this step alone is skipped rather than ending the handler.
    TutorialManager* guide = tutorial.get();
    engine::SceneObject* box = guide ? guide->tutorialContainer.get() : nullptr;
    if (box && box->activeSelf()) {
        box->setActive(false);
        engine().settings().setInt(StoredKeys::GameplayTutorial, 1);
    }

    StationManager* station = train->currentStation.get();
    if (!station) return missing("OpenDoors", "gameManager.train.currentStation");
    RailroadSystem::StationStopTrigger* trigger = station->stationtrigger.get();
    if (!trigger) return missing("OpenDoors", "the current station's stationtrigger");
    switch (trigger->TrainActivity()) {
        case RailroadSystem::TrainActivity::Drop: {
            // The drop manager ends this stop itself: no warning timer from here.
            PassengersDropManager* drop = train->passengersDropManager.get();
            if (!drop) return missing("OpenDoors", "gameManager.train.passengersDropManager");
            drop->DropPassengers();
            return;
        }
        case RailroadSystem::TrainActivity::Pick: {
            station->AssignRoutes(trigger->StationDoorDirection());
            GameManager* gm = gameManager.get();
            if (!gm) return missing("OpenDoors", "gameManager");
            // Auto-drive warns and leaves on the station controller's own timers.
            if (gm->AutoDrive) return;
            startRoutine(OnDoorsOpen(trigger->StopTimeout()));
            return;
        }
        case RailroadSystem::TrainActivity::Both:
            return;  // no passenger action and no warning timer
    }
}

engine::Routine UIManager::OnDoorsOpen(float stopTimeout) {
    co_await engine::WaitSeconds(stopTimeout);
    engine::SceneObject* button = warningBtn.get();
    if (!button) {
        missing("OnDoorsOpen", "warningBtn");
        co_return;
    }
    button->setActive(true);
}

void UIManager::CloseDoors() {
    engine::SceneObject* button = closeDoorBtn.get();
    if (!button) return missing("CloseDoors", "closeDoorBtn");
    button->setActive(false);
    TrainManager* train = playerTrain("CloseDoors");
    if (!train) return;
    RailroadSystem::TrainDoorsController* doors = train->trainDoorsController.get();
    if (!doors) return missing("CloseDoors", "gameManager.train.trainDoorsController");
    doors->ClosePassengersDoors();
    startRoutine(OnDoorsClosed());
    if (isActivtyArea) invoke([this] { ActivityCompleted(); }, kActivityPanelDelay);
}

// References are read after the wait: the train or the fader may have changed meanwhile.
engine::Routine UIManager::OnDoorsClosed() {
    co_await engine::WaitSeconds(1);
    UIFader* fader = Fader.get();
    if (!fader) {
        missing("OnDoorsClosed", "Fader");
        co_return;
    }
    fader->OnComplete.removeAllListeners();
    TrainManager* train = playerTrain("OnDoorsClosed");
    if (!train) co_return;
    engine::Ref<RailroadSystem::TrainStationController> controller = train->trainStationController;
    if (!controller) {
        missing("OnDoorsClosed", "gameManager.train.trainStationController");
        co_return;
    }
    // The switch-back and departure happen the moment the screen is covered.
    fader->OnComplete.addListener([controller] {
        if (RailroadSystem::TrainStationController* c = controller.get()) c->DeactivateCimaticCamera();
    });
    gameManager->isStationStoping = false;  // playerTrain found the board
    RailroadSystem::SplineBasedLocomotive* locomotive = train->splineBasedLocomotive.get();
    if (!locomotive) {
        missing("OnDoorsClosed", "gameManager.train.splineBasedLocomotive");
        co_return;
    }
    locomotive->forceStop = false;
    fader->FadeInOut(UIFader::FADE::FadeIn, kDoorsClosedFadeSeconds, 0);
}

void UIManager::GiveLeaveWarning() {
    TrainManager* train = playerTrain("GiveLeaveWarning");
    if (!train) return;
    RailroadSystem::TrainStationController* controller = train->trainStationController.get();
    if (!controller) return missing("GiveLeaveWarning", "gameManager.train.trainStationController");
    controller->LeaveWarning();
}

// --- activity panel and pause --------------------------------------------------------------

void UIManager::ActivityCompleted() {
    engine::SceneObject* panel = ActivityCompletedPanel.get();
    if (!panel) return missing("ActivityCompleted", "ActivityCompletedPanel");
    panel->setActive(true);
    if (!startInterstitial("ActivityCompleted")) return;
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing("ActivityCompleted", "SoundManager");
    sound->GamePauseSoundSetting();
    isActivtyArea = false;
    time().setTimeScale(0);
}

void UIManager::Continue() {
    engine::SceneObject* panel = ActivityCompletedPanel.get();
    if (!panel) return missing("Continue", "ActivityCompletedPanel");
    panel->setActive(false);
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing("Continue", "SoundManager");
    sound->GameResumeSoundSetting();
    time().setTimeScale(1);
}

void UIManager::PauseClick() {
    ActiveGamePlayUI(false);
    if (!startInterstitial("PauseClick")) return;
    engine::SceneObject* panel = pausePanel.get();
    if (!panel) return missing("PauseClick", "pausePanel");
    panel->setActive(true);
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing("PauseClick", "SoundManager");
    sound->GamePauseSoundSetting();
    time().setTimeScale(kPausedTimeScale);
}

void UIManager::ResumeGame() {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing("ResumeGame", "SoundManager");
    sound->PlayUiClipByID(SoundManager::ButtonClick2);
    startRoutine(ShowAdsResume());
    sound->GameResumeSoundSetting();
}

engine::Routine UIManager::ShowAdsResume() {
    engine::SceneObject* panel = pausePanel.get();
    if (!panel) {
        missing("ShowAdsResume", "pausePanel");
        co_return;
    }
    panel->setActive(false);
    co_await engine::WaitRealSeconds(kResumeFirstWait);
    co_await engine::WaitRealSeconds(kResumeSecondWait);
    ActiveGamePlayUI(true);
    time().setTimeScale(1);
}

bool UIManager::startInterstitial(const char* handler) {
    admanager* ads = admanager::Instance.get();
    if (!ads) {
        missing(handler, "admanager");
        return false;
    }
    // On the facade's own component: the routine lives as long as the facade, not the HUD.
    ads->startRoutine(ads->showInstesrtitialAd());
    return true;
}

// --- music -----------------------------------------------------------------------------------

void UIManager::MusicClick() {
    if (music) OffMusic();
    else OnMusic();
}

void UIManager::OnMusic() { setMusic("OnMusic", true); }

void UIManager::OffMusic() { setMusic("OffMusic", false); }

// The decibels are 20 x ln of the stored volume (0.7 or 0.001), as the settings sliders
// send them, not the base-10 level the sound manager starts with.
void UIManager::setMusic(const char* handler, bool on) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing(handler, "SoundManager");
    // A mixer that refuses the level is already reported by the sound manager.
    if (!sound->setGroupLevel(sound->Music, SoundManager::kMusicParameter,
                              on ? VolumeDecibels::kMusicOn : VolumeDecibels::kMuted))
        return;
    engine::Image* button = musicBtn.get();
    if (!button) return missing(handler, "musicBtn");
    button->sprite = on ? musicOff_Sprite : musicOn_Sprite;
    engine().settings().setFloat(StoredKeys::Music, on ? kMusicOnVolume : kMusicOffVolume);
    music = on;
}

void UIManager::SetMusicOnstart() {
    // An absent or damaged (NaN) stored volume reads as off.
    music = engine().settings().getFloat(StoredKeys::Music) > kMusicOffVolume;
    engine::Image* button = musicBtn.get();
    if (!button) return missing("SetMusicOnstart", "musicBtn");
    button->sprite = music ? musicOff_Sprite : musicOn_Sprite;
}

// --- lever relays ----------------------------------------------------------------------------

void UIManager::WaterHandle() {
    relayLever("WaterHandle", &HeatandWaterSystem::WaterHandle, &TutorialManager::WaterTutorail);
}

void UIManager::SpeedHandle() {
    relayLever("SpeedHandle", &HeatandWaterSystem::HeatHandle, &TutorialManager::HeatTutorail);
}

// While the tutorial is running, the lever step froze the game to point at the lever:
// the press ends that step.
void UIManager::relayLever(const char* handler, void (HeatandWaterSystem::*toggle)(),
                           engine::Ref<engine::SceneObject> TutorialManager::*marker) {
    GameData* data = GameData::Instance.get();
    if (!data) return missing(handler, "GameData");
    if (data->currentMode != GameData::kSteamMode) return;  // only the steam cab has the levers
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return missing(handler, "GameManager");
    TrainManager* train = gm->train.get();
    if (!train) return missing(handler, "GameManager.train");
    HeatandWaterSystem* cab = train->component<HeatandWaterSystem>();
    if (!cab) return missing(handler, "HeatandWaterSystem on the train");
    (cab->*toggle)();
    if (engine().settings().getInt(StoredKeys::GameplayTutorial) != 0) return;
    time().setTimeScale(1);
    TutorialManager* guide = tutorial.get();
    if (!guide) return missing(handler, "tutorial");
    engine::SceneObject* box = (guide->*marker).get();
    if (!box) return missing(handler, "the tutorial's lever marker");
    box->setActive(false);
}

void UIManager::ShowCustomAnalytics(const std::string&) {}

// The level-outcome operations are in UIManagerOutcome.cpp.

// --- helpers ---------------------------------------------------------------------------------

TrainManager* UIManager::playerTrain(const char* handler) const {
    GameManager* gm = gameManager.get();
    if (!gm) {
        missing(handler, "gameManager");
        return nullptr;
    }
    TrainManager* train = gm->train.get();
    if (!train) missing(handler, "gameManager.train");
    return train;
}

void UIManager::missing(const char* handler, const std::string& what) const {
    engine().log().warning("UIManager on '" + sceneObject().name() + "': " + handler + " ends: no " + what);
}
