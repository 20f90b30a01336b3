// The level bootstrap: content loaded in order (environment, additive level scene made
// active, routes), the chosen train spawned on its route, then the fade-in and the hand-
// over to the player (engine button) or to the race countdown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "audio/SoundManager.h"
#include "events/RaceManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "ui/UIFader.h"

namespace {

using core_testing::Choice;
using core_testing::GameplayWorld;
constexpr double kTolerance = GameplayWorld::kFrameTolerance;

class Bootstrap : public ::testing::Test {
protected:
    // Boots, enters the level and runs until the train is spawned; returns the spawn time.
    double spawn(const Choice& choice) {
        w.boot();
        w.enterGameplay(choice);
        EXPECT_TRUE(w.runUntilLog("Imhere3")) << "the bootstrap never reached the spawn";
        return w.logTime("Imhere3");
    }
    engine::Image& faderImage() { return *w.object("fader").component<engine::Image>(); }

    GameplayWorld w;
};

TEST_F(Bootstrap, LoadsEachStepOnThePreviousOnesCompletionAndTheLevelSceneBeforeTheRoutes) {
    spawn(Choice{1, 3, 5});
    ASSERT_TRUE(w.runUntilLog("Done"));
    EXPECT_EQ(w.bootstrapLog(), (std::vector<std::string>{"Imhere", "Mode", "InMode", "InMode1", "InMode2",
                                                          "InMode12", "Imhere2", "Imhere3", "Done"}));

    GameManager& gm = w.gameManager();
    EXPECT_EQ(gm.levelNumber, 3);
    // Level 3 of "Indian" is the scene "Indian3", loaded beside the gameplay scene and made active.
    ASSERT_NE(w->scenes().sceneByName("Indian3"), nullptr);
    EXPECT_NE(w->scenes().sceneByName("GamePlayController"), nullptr);
    EXPECT_EQ(w->scenes().activeScene()->name, "Indian3");
    // The environment came before the level scene, the routes after it was made active.
    ASSERT_TRUE(gm.Environment);
    EXPECT_EQ(gm.Environment->name(), "IndianEnvironment");
    EXPECT_TRUE(gm.Environment->activeSelf());
    EXPECT_EQ(gm.Environment->scene()->name, "GamePlayController");
    ASSERT_TRUE(gm.Routes);
    EXPECT_TRUE(gm.Routes->activeSelf());
    EXPECT_EQ(gm.Routes->scene()->name, "Indian3");
    EXPECT_TRUE(w.warnings("GameManager on").empty());
}

TEST_F(Bootstrap, SpawnsOnlyTheChosenRigOnTheLevelsRoute) {
    spawn(Choice{1, 3, 5});
    GameManager& gm = w.gameManager();
    EXPECT_EQ(gm.train.get(), w.rigs[5]);
    for (int i = 0; i < GameplayWorld::kRigCount; ++i)
        EXPECT_EQ(w.rigs[static_cast<size_t>(i)]->sceneObject().activeSelf(), i == 5) << "trains[" << i << "]";
    // splineNumber 1 of the scene data is the branch route.
    const auto& splines = w.rigs[5]->splineBasedLocomotive->splines;
    ASSERT_EQ(splines.size(), 1u);
    ASSERT_TRUE(splines[0]);
    EXPECT_EQ(splines[0]->sceneObject().name(), "BranchTrack");
    EXPECT_TRUE(w.object("drivingPanel").activeSelf());
}

TEST_F(Bootstrap, CareerLevelFadesInAfterTwoSecondsAndShowsTheEngineButtonHalfASecondLater) {
    const double spawned = spawn(Choice{0, 0, 0});
    UIManager& ui = w.hud();
    EXPECT_TRUE(ui.CanvasMain->activeSelf());
    EXPECT_TRUE(ui.speedoMeter->activeSelf());
    EXPECT_TRUE(ui.fakeLoading->activeSelf()) << "the overlay stays until the train has settled";

    ASSERT_TRUE(w.runUntil([&] { return !ui.fakeLoading->activeSelf(); }));
    EXPECT_NEAR(w.now() - spawned, 2.0, kTolerance);
    EXPECT_FALSE(ui.EngineOn_Off->activeSelf());

    ASSERT_TRUE(w.runUntil([&] { return ui.EngineOn_Off->activeSelf(); }));
    EXPECT_NEAR(w.now() - spawned, 2.5, kTolerance);
    EXPECT_NEAR(w.logTime("Done"), w.now(), 1e-9);
    EXPECT_TRUE(w.object("engineGroup").activeSelf());
    // Half-way through the one-second fade-in.
    EXPECT_TRUE(faderImage().enabled());
    EXPECT_NEAR(faderImage().color.a, 0.5f, 0.05f);

    w.world.run(0.6);
    EXPECT_FALSE(faderImage().enabled()) << "the fade-in is over after one second";
    EXPECT_FALSE(w.gameManager().raceManager);
}

TEST_F(Bootstrap, RaceLevelKeepsTheEngineGroupHiddenAndStartsTheCountdownInstead) {
    const double spawned = spawn(Choice{3, 0, 0});
    GameManager& gm = w.gameManager();
    EXPECT_TRUE(gm.raceManager) << "the race manager registers itself on its first frame";

    ASSERT_TRUE(w.runUntilLog("Done"));
    EXPECT_NEAR(w.logTime("Done") - spawned, 2.5, kTolerance);
    EXPECT_FALSE(w.object("engineGroup").activeSelf());
    EXPECT_FALSE(w.object("engineButton").activeSelf());

    // The countdown shows its first image one second after it began.
    const double countdownStarted = w.now();
    ASSERT_TRUE(w.runUntil([&] { return w.object("one").activeSelf(); }, 5));
    EXPECT_NEAR(w.now() - countdownStarted, 1.0, kTolerance);
    EXPECT_FALSE(w.object("engineButton").activeSelf());
}

TEST_F(Bootstrap, RestoresTheGameSoundsTheLastLevelMutedOnItsFirstFrame) {
    w.boot();
    SoundManager* sound = SoundManager::Instance.get();
    ASSERT_NE(sound, nullptr);
    sound->GamePauseSoundSetting();
    auto level = [&](const char* parameter) {
        float db = 0;
        EXPECT_TRUE(sound->MainMixer->getFloat(parameter, db));
        return db;
    };
    const float muted = level("sfx");
    w.enterGameplay(Choice{0, 0, 0});
    ASSERT_TRUE(w.runUntilLog("Imhere"));
    for (const char* parameter : {"sfx", "environment", "train"}) EXPECT_GT(level(parameter), muted + 40) << parameter;
}

TEST_F(Bootstrap, ALevelSceneThatFailsToLoadLeavesTheOverlayUp) {
    w.boot();
    w.enterGameplay(Choice{0, 0, 0});
    w.gameManager().modes[0].modeName = "Missing";
    EXPECT_FALSE(w.runUntilLog("InMode12", 5));
    EXPECT_EQ(w.warnings("could not load the level scene \"Missing0\"").size(), 1u);
    EXPECT_TRUE(w.hud().fakeLoading->activeSelf());
    EXPECT_EQ(w->scenes().activeScene()->name, "GamePlayController");
}

}  // namespace
