/*
 * Extends the HUD rig into a scene where a level can be won, lost or finished as a race. The HUD
 * rig has to be built first, since the panels hang under its UIManager object and the modes and
 * scenery go into its GameManager. The returned struct points at the same objects the managers
 * refer to, so tests can check what was shown or written. No frame is run here.
 */
#include "support/OutcomeRig.h"

namespace testing_support {

namespace {

engine::SceneObject& hidden(engine::Engine& e, const char* name, engine::SceneObject* parent) {
    return rigObject(e, name, parent, false);
}

}  // namespace

OutcomeRig buildOutcomeRig(engine::Engine& e) {
    OutcomeRig r;
    r.hud = buildHudRig(e);
    UIManager& ui = *r.hud.hud;
    engine::SceneObject* root = &ui.sceneObject();

    r.hud.data->modeNames = {"Jungle", "Snow", "Desert"};
    // The bound is inclusive because kRaceMode is the last index: modes 0 to 2 get seven levels
    // each and mode 3 gets three.
    for (int m = 0; m <= OutcomeRig::kRaceMode; ++m) {
        GameManager::Modes mode;
        mode.modeName = "Mode" + std::to_string(m);
        const int levels = m == OutcomeRig::kRaceMode ? 3 : 7;
        for (int l = 0; l < levels; ++l) {
            GameManager::Levels level;
            // Mode 2, level 3 pays 100 * 4 + 10 * 2 = 420; race level 2 pays 1200.
            level.reward = m == OutcomeRig::kRaceMode ? OutcomeRig::raceReward(l) : OutcomeRig::careerReward(m, l);
            mode.level.push_back(level);
        }
        r.hud.game->modes.push_back(mode);
    }

    r.completePanel = &hidden(e, "CompletePanel", root);
    r.failPanel = &hidden(e, "FailPanel", root);
    r.raceCompletePanel = &hidden(e, "RaceCompletePanel", root);
    // The text is a child of its hidden panel, so it shows only once the panel does.
    r.rewardAmountText = &e.createObject("RewardAmount", r.completePanel).addComponent<engine::Text>();
    r.racerewardText = &e.createObject("RaceReward", r.raceCompletePanel).addComponent<engine::Text>();
    r.titleImg = &e.createObject("Title", r.raceCompletePanel).addComponent<engine::Image>();
    r.youWin = namedSprite("YouWin");
    r.youLose = namedSprite("YouLose");
    r.routes = &e.createObject("Routes");
    r.environment = &e.createObject("Environment");
    r.hud.game->Routes.reset(r.routes);
    r.hud.game->Environment.reset(r.environment);
    // Added while active so it wakes, then hidden: a caller shows it to leave the scene.
    engine::SceneObject& panel = e.createObject("LoadingPanel", root);
    r.loading = &panel.addComponent<LoadSceneManager>();
    r.loading->nextSceneName = OutcomeRig::kPresetScene;
    panel.setActive(false);

    ui.CompletePanel.reset(r.completePanel);
    ui.FailPanel.reset(r.failPanel);
    ui.raceCompletePanel.reset(r.raceCompletePanel);
    ui.rewardAmountText.reset(r.rewardAmountText);
    ui.racerewardText.reset(r.racerewardText);
    ui.titleImg.reset(r.titleImg);
    ui.youWin = r.youWin;
    ui.youLose = r.youLose;
    ui.loading.reset(r.loading);
    return r;
}

}  // namespace testing_support
