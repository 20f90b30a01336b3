#pragma once
// The HUD rig with what ending a level needs: the result panels and their texts, the race
// title and its sprites, the level's routes and environment, a loading panel (inactive,
// preset to kPresetScene), the mode names and a reward table where career mode m level l
// pays 100 x (l + 1) + 10 x m and race level l pays 1000 + 100 x l.
#include <memory>

#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frontend/LoadSceneManager.h"
#include "support/HudRig.h"

namespace testing_support {

struct OutcomeRig {
    static constexpr const char* kPresetScene = "PresetScene";
    static constexpr int kRaceMode = 3;

    HudRig hud;
    engine::SceneObject *completePanel = nullptr, *failPanel = nullptr, *raceCompletePanel = nullptr;
    engine::Text *rewardAmountText = nullptr, *racerewardText = nullptr;
    engine::Image* titleImg = nullptr;
    std::shared_ptr<engine::Sprite> youWin, youLose;
    engine::SceneObject *routes = nullptr, *environment = nullptr;
    LoadSceneManager* loading = nullptr;

    static int careerReward(int mode, int level) { return 100 * (level + 1) + 10 * mode; }
    static int raceReward(int level) { return 1000 + 100 * level; }
};

// The first frame is the test's, as with the HUD rig.
OutcomeRig buildOutcomeRig(engine::Engine& e);

}  // namespace testing_support
