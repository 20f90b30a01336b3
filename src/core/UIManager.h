#pragma once
// The gameplay HUD: references to every HUD element, and the in-level controls (driving
// HUD, door buttons, leave warning, activity panel, pause, music, lever relays); its other
// half ends the level and leaves the scene.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class GameData;
class GameManager;
class HeatandWaterSystem;
class LoadSceneManager;
class TraficSignManager;
class TrainManager;
class TutorialManager;
class UIFader;

class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    engine::Ref<GameManager> gameManager;
    engine::Ref<UIFader> Fader;
    engine::Ref<engine::SceneObject> CanvasMain;
    engine::Ref<engine::SceneObject> EngineOn_Off;
    engine::Ref<engine::SceneObject> controls;
    engine::Ref<engine::SceneObject> speedoMeter;
    engine::Ref<engine::Button> openDoorBtn;
    engine::Ref<engine::SceneObject> closeDoorBtn;
    engine::Ref<engine::SceneObject> warningBtn;
    engine::Ref<engine::Button> CameraRotateBtn, CameraChangeBtn;
    engine::Ref<engine::Image> acclectionHandle;
    engine::Ref<engine::CanvasGroup> steeringCanvasG;
    engine::Ref<engine::Image> rotationCamImage;
    std::shared_ptr<engine::Sprite> rotationl_On_Sprite, rotationl_Off_Sprite;
    engine::Ref<engine::Image> musicBtn;
    std::shared_ptr<engine::Sprite> musicOn_Sprite, musicOff_Sprite;
    engine::Ref<engine::SceneObject> fakeLoading;
    engine::Ref<engine::SceneObject> pausePanel;
    engine::Ref<engine::SceneObject> CompletePanel, FailPanel;
    engine::Ref<LoadSceneManager> loading;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::SceneObject> speedNeedle, rpmNeedle, fuelNeedle, heatNeedle, waterNeedle;
    engine::Ref<engine::Image> heatIndicator, waterIndicator;
    std::shared_ptr<engine::Sprite> greenIndicator, redIndicator;
    engine::Ref<TraficSignManager> traficSignManager;
    engine::Ref<TutorialManager> tutorial;
    engine::Ref<engine::Button> sliptutorial;
    engine::Ref<engine::SceneObject> one, two, three, go;
    engine::Ref<engine::SceneObject> raceCompletePanel;
    engine::Ref<engine::SceneObject> gp_YouWin, gp_YouLose;
    engine::Ref<engine::Image> titleImg;
    std::shared_ptr<engine::Sprite> youWin, youLose;
    engine::Ref<engine::Text> racerewardText;
    engine::Ref<engine::SceneObject> ActivityCompletedPanel;
    // Set by a station stop that ends an activity; closing the doors then shows the
    // activity panel.
    bool isActivtyArea = false;

    // Time scale of a pause: not 0, so what must not stop entirely still crawls.
    static constexpr float kPausedTimeScale = 0.00001f;
    // Seconds of scaled time from closing the doors in an activity area to the panel.
    static constexpr float kActivityPanelDelay = 3.0f;

    static void describe(engine::Describe<UIManager>& d);

    // Takes the role: the last created wins.
    void awake() override;
    // Reads the music state, then turns the music off: every level starts silent.
    void start() override;

    // Shows or hides the driving HUD and the speedometer together.
    void ActiveGamePlayUI(bool value);

    // Station stop: the door buttons, the leave warning.
    void OpenDoors();
    void CloseDoors();
    void GiveLeaveWarning();

    // The mid-level activity panel: freezes the game until Continue.
    void ActivityCompleted();
    void Continue();

    void PauseClick();
    // The game stays frozen 1.5 s of real time after the tap, while the interstitial that
    // the pause started may close.
    void ResumeGame();

    // Music toggle; OnMusic and OffMusic set the mixer, the button sprite and the stored
    // volume together.
    void MusicClick();
    void OnMusic();
    void OffMusic();
    void SetMusicOnstart();

    // Heat and water lever buttons: relays to the train's heat-and-water system, acting in
    // the steam career mode only. SpeedHandle is the heat lever.
    void WaterHandle();
    void SpeedHandle();

    // Analytics hook kept for scene bindings; it reports nothing.
    void ShowCustomAnalytics(const std::string& a);

    // --- level outcome ---------------------------------------------------------------
    // The three ends of a level. Each fades out, mutes the game sounds and shows its
    // result panel; completion and a won race pay the level's reward and one player
    // level. Only the first end of a level counts: a second call (the drop-off and the
    // station controller may both end the same level) is logged and ignored, so nothing
    // is paid twice and one panel is not replaced by another.
    void CompleteLevel();
    void RaceCompleteLevel();
    void LevelFail();

    // Result-panel buttons: each names the next scene on the loading panel, sets the
    // time scale to 1 and leaves through the loading panel 0.5 s of real time later.
    void NextClick();
    void NextRaceClick();
    void Restart();
    void HomeClick();

    // The last career level and the last race level: Next after them leaves the series.
    static constexpr int kLastCareerLevel = 6;
    static constexpr int kLastRaceLevel = 2;

private:
    // Doors open at a pick-up stop: the warning button after the stop time (scaled).
    engine::Routine OnDoorsOpen(float stopTimeout);
    // Doors closed: one second later, fade over the camera switch-back and departure.
    engine::Routine OnDoorsClosed();
    // Resume after a pause, in real time so it ends while the time scale is near 0.
    engine::Routine ShowAdsResume();

    // Outcome routines (scaled time) and the leave routine (real time, so it runs while
    // the game is paused).
    engine::Routine CompleteLevelRoutine();
    engine::Routine RaceCompleteRoutine();
    engine::Routine LevelFailRoutine();
    engine::Routine ShowAdNext();

    // True for the first end of the level; later calls are logged as ignored.
    bool beginLevelEnd(const char* handler);
    // The opening of completion and race result: fade out, mute, tutorial marked done.
    void coverAndMute(const char* handler);
    void fadeOut(const char* handler);
    void muteGameSounds(const char* handler);
    // Hides the train, the routes and the environment behind the result panel.
    void hideLevel(const char* handler);
    // The current level's reward from the board's tables; 0 (warned) when the mode or
    // level index is outside them or the board is missing.
    int levelReward(const char* handler) const;
    // Adds the reward to "Cash" and one to "P_Level".
    void pay(int reward);
    // Raises the mode's progress key by one when the level just played is the newest.
    void raiseProgress(const char* handler);
    void show(const char* handler, const engine::Ref<engine::SceneObject>& object, const char* what);
    void playUiClip(const char* handler, int id);
    // Sets `currentLevel` and the loading panel's scene for a navigation button, then
    // leaves. `nextScene` null keeps the panel's preset scene.
    void leaveTo(const char* handler, const char* nextScene);
    GameData* gameData(const char* handler) const;

    // Starts the ad facade's interstitial routine; false (logged) without a facade.
    bool startInterstitial(const char* handler);
    void setMusic(const char* handler, bool on);
    void relayLever(const char* handler, void (HeatandWaterSystem::*toggle)(),
                    engine::Ref<engine::SceneObject> TutorialManager::*marker);
    // gameManager.train, or null (logged).
    TrainManager* playerTrain(const char* handler) const;
    // Logs that `handler` ended for want of `what`.
    void missing(const char* handler, const std::string& what) const;

    // State of the music toggle.
    bool music = false;
    // Set by the first of CompleteLevel, RaceCompleteLevel and LevelFail.
    bool levelEnded_ = false;
};
