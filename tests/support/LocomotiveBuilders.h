#pragma once
// Fixtures for the locomotive and driving-control tests: the level's board (GameManager and
// UIManager with the HUD's throttle image), a locomotive with its sounds, smoke, sparks,
// wheels and lights on a straight route, and the HUD's driving panel.
#include <vector>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "railway/DemoUI_v3.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/SplineBasedWagon.h"
#include "support/RailwayBuilders.h"
#include "tutorial/TutorialManager.h"

namespace testing_support {

// The gameplay scene's board, with its Instance fields set as the real ones are at creation;
// both components are disabled, so only their fields take part.
struct LevelBoard {
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    // The HUD's throttle handle fill (UIManager.acclectionHandle).
    engine::Image* throttle = nullptr;
    engine::CanvasGroup* steeringGroup = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::SceneObject* tutorialBox = nullptr;
};
LevelBoard levelBoard(engine::Engine& e);

// A locomotive with everything it drives. Built inactive (as the train template is);
// activate() starts it.
struct DrivenTrain {
    RailroadSystem::SplineBasedLocomotive* locomotive = nullptr;
    std::vector<RailroadSystem::LinkedSplineFollower*> wagons;
    engine::AudioSource *engine = nullptr, *wheels = nullptr, *brakes = nullptr, *horn = nullptr, *bell = nullptr;
    engine::ParticleSystem* smoke = nullptr;
    // Two braking wheels' spark systems.
    std::vector<engine::ParticleSystem*> sparks;
    std::vector<RailroadSystem::TrainWheel_v3*> wheelScripts;
    std::vector<engine::Light*> externalLights, internalLights;
    engine::Animator* bellAnimator = nullptr;

    void activate();
    // Engine on, brake lever released: the state the panel leaves a driven train in.
    void drive(float throttle);
};

struct DrivenTrainOptions {
    // Straight splines of this length end to end; 0 splines gives a locomotive without a route.
    int splines = 1;
    float splineLength = 2000;
    int wagons = 0;
    float wagonLength = 10;
};
DrivenTrain drivenTrain(engine::Engine& e, const DrivenTrainOptions& options = {});

// The HUD's driving panel, wired as scene data wires it. With a board, the dial is the
// board's throttle image (the two must be one image).
struct DrivingPanel {
    DemoUI_v3* panel = nullptr;
    engine::Image* dial = nullptr;
    engine::SceneObject* needle = nullptr;
    engine::Image* rightLever = nullptr;
    engine::Image* leftLever = nullptr;
    engine::SceneObject* rightHandle = nullptr;
    engine::SceneObject* leftHandle = nullptr;
    engine::Slider* slider = nullptr;
};
DrivingPanel drivingPanel(engine::Engine& e, engine::SceneObject* train, const LevelBoard* board = nullptr);

// The z angle of an object's local rotation, in (-180, 180].
float zAngle(const engine::SceneObject& o);

}  // namespace testing_support
