// UIManager's level-outcome half: the three ends of a level, the result-panel buttons and
// the leave routine. The class is declared in UIManager.h.
#include <cstddef>
#include <string>

#include "ads/admanager.h"
#include "audio/SoundManager.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "frontend/LoadSceneManager.h"
#include "ui/UIFader.h"

namespace {

// Every end covers the screen in 0.5 s with no delay.
constexpr float kOutcomeFadeSeconds = 0.5f;
// Scaled seconds from the end of the level to its result (the fade has covered the view).
constexpr double kResultDelay = 0.5;
// A failure first lets the crash be seen for a second, then fades.
constexpr double kFailShowDelay = 1.0;
// Scaled seconds between the result panel and the interstitial.
constexpr double kAdDelay = 0.2;
// The leave routine's two real-time waits (0.5 s in all).
constexpr double kLeaveFirstWait = 0.25;
constexpr double kLeaveSecondWait = 0.25;

constexpr const char* kGameplayScene = "GamePlayController";
constexpr const char* kLevelSelectionScene = "LevelSelection";
constexpr const char* kMainMenuScene = "MainMenu";

}  // namespace

// --- the three ends ------------------------------------------------------------------------

// Cosmetic references (fader, sound manager, texts, panels) missing along the way are
// warned about and skipped rather than ending the handler: the reward, the player level and
// the level progress must not be lost to a missing picture.
void UIManager::CompleteLevel() {
    if (!beginLevelEnd("CompleteLevel")) return;
    coverAndMute("CompleteLevel");
    startRoutine(CompleteLevelRoutine());
    if (engine().settings().getInt(StoredKeys::GameplayTutorial) == 0)
        engine().settings().setInt(StoredKeys::GameplayTutorial, 1);
}

engine::Routine UIManager::CompleteLevelRoutine() {
    co_await engine::WaitSeconds(kResultDelay);
    ActiveGamePlayUI(false);
    const int reward = levelReward("CompleteLevel");
    if (engine::Text* text = rewardAmountText.get()) text->setText(std::to_string(reward));
    else missing("CompleteLevel", "rewardAmountText (the reward is still paid)");
    raiseProgress("CompleteLevel");
    pay(reward);
    hideLevel("CompleteLevel");
    show("CompleteLevel", CompletePanel, "CompletePanel");
    co_await engine::WaitSeconds(kAdDelay);
    admanager* ads = admanager::Instance.get();
    if (!ads) {
        missing("CompleteLevel", "admanager for the interstitial");
        co_return;
    }
    ads->ShowGenericVideoAd();
}

void UIManager::RaceCompleteLevel() {
    if (!beginLevelEnd("RaceCompleteLevel")) return;
    coverAndMute("RaceCompleteLevel");
    startRoutine(RaceCompleteRoutine());
    if (engine().settings().getInt(StoredKeys::GameplayTutorial) == 0)
        engine().settings().setInt(StoredKeys::GameplayTutorial, 1);
}

// The race result pays a win only, and never touches the level progress.
engine::Routine UIManager::RaceCompleteRoutine() {
    co_await engine::WaitSeconds(kResultDelay);
    ActiveGamePlayUI(false);
    hideLevel("RaceCompleteLevel");
    GameManager* gm = gameManager.get();
    if (!gm) missing("RaceCompleteLevel", "gameManager (the race counts as lost)");
    const bool won = gm && gm->is_winner;
    engine::Text* text = racerewardText.get();
    if (!text) missing("RaceCompleteLevel", "racerewardText");
    engine::Image* title = titleImg.get();
    if (!title) missing("RaceCompleteLevel", "titleImg");
    if (won) {
        const int reward = levelReward("RaceCompleteLevel");
        if (text) text->setText(std::to_string(reward));
        pay(reward);
        if (title) title->sprite = youWin;
        playUiClip("RaceCompleteLevel", SoundManager::win);
    } else {
        if (text) text->setText("00");
        if (title) title->sprite = youLose;
        playUiClip("RaceCompleteLevel", SoundManager::lose);
    }
    show("RaceCompleteLevel", raceCompletePanel, "raceCompletePanel");
}

void UIManager::LevelFail() {
    if (!beginLevelEnd("LevelFail")) return;
    startRoutine(LevelFailRoutine());
}

// A failure pays and stores nothing.
engine::Routine UIManager::LevelFailRoutine() {
    co_await engine::WaitSeconds(kFailShowDelay);
    ActiveGamePlayUI(false);
    fadeOut("LevelFail");
    co_await engine::WaitSeconds(kResultDelay);
    muteGameSounds("LevelFail");
    hideLevel("LevelFail");
    show("LevelFail", FailPanel, "FailPanel");
    co_await engine::WaitSeconds(kAdDelay);
    admanager* ads = admanager::Instance.get();
    if (!ads) {
        missing("LevelFail", "admanager for the interstitial");
        co_return;
    }
    ads->ShowGenericVideoAd();
}

// --- result-panel buttons ------------------------------------------------------------------

void UIManager::NextClick() {
    GameData* data = gameData("NextClick");
    if (!data || !loading) {
        if (data) missing("NextClick", "loading");
        return;
    }
    playUiClip("NextClick", SoundManager::ButtonClick2);
    // After the last career level the player picks the next one in the level selection.
    if (data->currentLevel == kLastCareerLevel) return leaveTo("NextClick", kLevelSelectionScene);
    ++data->currentLevel;
    leaveTo("NextClick", kGameplayScene);
}

void UIManager::NextRaceClick() {
    GameData* data = gameData("NextRaceClick");
    if (!data || !loading) {
        if (data) missing("NextRaceClick", "loading");
        return;
    }
    playUiClip("NextRaceClick", SoundManager::ButtonClick2);
    // After the last race the series starts again; the panel's preset scene decides where.
    if (data->currentLevel == kLastRaceLevel) {
        data->currentLevel = 0;
        return leaveTo("NextRaceClick", nullptr);
    }
    ++data->currentLevel;
    leaveTo("NextRaceClick", kGameplayScene);
}

void UIManager::Restart() {
    time().setTimeScale(1);
    playUiClip("Restart", SoundManager::ButtonClick2);
    leaveTo("Restart", kGameplayScene);
}

void UIManager::HomeClick() {
    time().setTimeScale(1);
    playUiClip("HomeClick", SoundManager::ButtonClick2);
    leaveTo("HomeClick", kMainMenuScene);
}

void UIManager::leaveTo(const char* handler, const char* nextScene) {
    LoadSceneManager* panel = loading.get();
    if (!panel) return missing(handler, "loading");
    if (nextScene) panel->nextSceneName = nextScene;
    time().setTimeScale(1);
    startRoutine(ShowAdNext());
}

// Real time: the buttons are also reached from the pause panel, with the game crawling.
engine::Routine UIManager::ShowAdNext() {
    co_await engine::WaitRealSeconds(kLeaveFirstWait);
    co_await engine::WaitRealSeconds(kLeaveSecondWait);
    time().setTimeScale(1);
    LoadSceneManager* panel = loading.get();
    if (!panel) {
        missing("ShowAdNext", "loading");
        co_return;
    }
    panel->sceneObject().setActive(true);
}

// --- helpers -------------------------------------------------------------------------------

bool UIManager::beginLevelEnd(const char* handler) {
    if (levelEnded_) {
        engine().log().warning("UIManager on '" + sceneObject().name() + "': " + handler +
                               " ignored: the level has already ended");
        return false;
    }
    levelEnded_ = true;
    return true;
}

void UIManager::coverAndMute(const char* handler) {
    fadeOut(handler);
    muteGameSounds(handler);
}

void UIManager::fadeOut(const char* handler) {
    UIFader* fader = Fader.get();
    if (!fader) return missing(handler, "Fader");
    fader->Fade(UIFader::FADE::FadeOut, kOutcomeFadeSeconds, 0);
}

void UIManager::muteGameSounds(const char* handler) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing(handler, "SoundManager");
    sound->GamePauseSoundSetting();
}

void UIManager::hideLevel(const char* handler) {
    GameManager* gm = gameManager.get();
    if (!gm) return missing(handler, "gameManager (the level stays visible)");
    if (TrainManager* train = gm->train.get()) train->sceneObject().setActive(false);
    else missing(handler, "gameManager.train to hide");
    if (engine::SceneObject* routes = gm->Routes.get()) routes->setActive(false);
    else missing(handler, "gameManager.Routes to hide");
    if (engine::SceneObject* environment = gm->Environment.get()) environment->setActive(false);
    else missing(handler, "gameManager.Environment to hide");
}

int UIManager::levelReward(const char* handler) const {
    GameData* data = gameData(handler);
    GameManager* gm = gameManager.get();
    if (!data) return 0;
    if (!gm) {
        missing(handler, "gameManager (no reward)");
        return 0;
    }
    const int mode = data->currentMode;
    const int level = data->currentLevel;
    const std::string prefix = "UIManager on '" + sceneObject().name() + "': " + handler + ": ";
    if (mode < 0 || static_cast<std::size_t>(mode) >= gm->modes.size()) {
        engine().log().warning(prefix + "mode " + std::to_string(mode) + " is outside GameManager '" +
                               gm->sceneObject().name() + "'.modes (" + std::to_string(gm->modes.size()) +
                               " entries); the reward is 0");
        return 0;
    }
    const GameManager::Modes& table = gm->modes[static_cast<std::size_t>(mode)];
    if (level < 0 || static_cast<std::size_t>(level) >= table.level.size()) {
        engine().log().warning(prefix + "level " + std::to_string(level) + " is outside GameManager '" +
                               gm->sceneObject().name() + "'.modes[" + std::to_string(mode) + "].level (" +
                               std::to_string(table.level.size()) + " entries); the reward is 0");
        return 0;
    }
    return table.level[static_cast<std::size_t>(level)].reward;
}

void UIManager::pay(int reward) {
    engine::StoredSettings& settings = engine().settings();
    settings.setInt(StoredKeys::Cash, settings.getInt(StoredKeys::Cash) + reward);
    settings.setInt(StoredKeys::PlayerLevel, settings.getInt(StoredKeys::PlayerLevel) + 1);
}

// Only the newest unlocked level unlocks the next one: replaying an older level leaves the
// progress where it is.
void UIManager::raiseProgress(const char* handler) {
    GameData* data = gameData(handler);
    if (!data) return;
    const int mode = data->currentMode;
    if (mode < 0 || static_cast<std::size_t>(mode) >= data->modeNames.size()) {
        engine().log().warning("UIManager on '" + sceneObject().name() + "': " + handler + ": mode " +
                               std::to_string(mode) + " is outside GameData '" + data->sceneObject().name() +
                               "'.modeNames (" + std::to_string(data->modeNames.size()) +
                               " entries); the level progress is not stored");
        return;
    }
    const std::string& key = data->modeNames[static_cast<std::size_t>(mode)];
    engine::StoredSettings& settings = engine().settings();
    const int progress = settings.getInt(key);
    if (progress == data->currentLevel) settings.setInt(key, progress + 1);
}

void UIManager::show(const char* handler, const engine::Ref<engine::SceneObject>& object, const char* what) {
    engine::SceneObject* o = object.get();
    if (!o) return missing(handler, what);
    o->setActive(true);
}

void UIManager::playUiClip(const char* handler, int id) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound) return missing(handler, "SoundManager");
    sound->PlayUiClipByID(id);
}

GameData* UIManager::gameData(const char* handler) const {
    GameData* data = GameData::Instance.get();
    if (!data) missing(handler, "GameData");
    return data;
}
