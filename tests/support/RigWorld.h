/*
 * Wires a small level by hand in the constructor: first the board, then the HUD, then the train
 * rig, each with the references its components need. The shared Instance references of GameData,
 * GameManager and UIManager are pointed at these objects, which is how code without a direct
 * reference reaches them. Between construction and spawn() a test can still change the set-up
 * before the rig becomes active.
 */
#pragma once
// A player train rig built in code: the level board (GameData, GameManager with its three
// camera rigs and a mode table), the HUD's two camera buttons, its rotation image and the
// tutorial box, and one rig with a view camera, five anchors, its models and its rain.
// The rig starts inactive, as at spawn; spawn() activates it and runs its first frame.
#include <memory>

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/World.h"
#include "tutorial/TutorialManager.h"

namespace testing_support {

struct RigWorld {
    // Declared first, so it is built before the other members and destroyed after them. The raw
    // pointers below refer to things created in this world and must not be used once it is gone.
    World w;
    GameData* data = nullptr;
    GameManager* game = nullptr;
    UIManager* hud = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::Button* changeBtn = nullptr;
    engine::Button* rotateBtn = nullptr;
    engine::Image* rotationImage = nullptr;
    // Two separate sprite objects, so a test can tell by pointer which of them the image shows.
    std::shared_ptr<engine::Sprite> onSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> offSprite = std::make_shared<engine::Sprite>();
    engine::SceneObject *orbit = nullptr, *chase = nullptr, *cinematic = nullptr;
    engine::SceneObject* rigObject = nullptr;
    TrainManager* rig = nullptr;
    engine::SceneObject *viewCamera = nullptr, *exterior = nullptr, *interior = nullptr, *rain = nullptr;
    engine::SceneObject *topDown = nullptr, *left = nullptr, *right = nullptr, *backLeft = nullptr, *backRight = nullptr;

    // Mode 0 with two levels; level 1 has rain.
    explicit RigWorld(int level = 0) {
        engine::SceneObject& board = w->createObject("Board");
        data = &board.addComponent<GameData>();
        game = &board.addComponent<GameManager>();
        // Their own first frames (colours, level loading) are not under test.
        data->setEnabled(false);
        game->setEnabled(false);
        // These are shared by the whole program: building a second RigWorld redirects them to its
        // own board.
        GameData::Instance.reset(data);
        GameManager::Instance.reset(game);
        // The two levels differ only in the last value, the rain flag, so a difference between
        // them comes from the rain alone.
        game->modes.push_back({"Steam", {GameManager::Levels{"Env", "Routes", 100, false},
                                         GameManager::Levels{"Env", "Routes", 100, true}}});
        data->currentMode = 0;
        // The level index is kept in both GameData and GameManager, and the two must agree. Only 0
        // and 1 have an entry in the mode table above.
        data->currentLevel = level;
        game->levelNumber = level;
        // All three camera rigs start inactive, so one found active later was switched on after
        // the set-up.
        orbit = &inactive("Camera360");
        chase = &inactive("FixedCamera");
        cinematic = &inactive("CinematicCamera");
        game->Camera360.reset(orbit);
        game->fixedCamera.reset(chase);
        game->cinematicCamera.reset(cinematic);

        engine::SceneObject& hudObject = w->createObject("HUD");
        hud = &hudObject.addComponent<UIManager>();
        hud->setEnabled(false);
        UIManager::Instance.reset(hud);
        changeBtn = &w->createObject("CameraChange", &hudObject).addComponent<engine::Button>();
        rotateBtn = &w->createObject("CameraRotate", &hudObject).addComponent<engine::Button>();
        rotationImage = &w->createObject("RotationImage", &hudObject).addComponent<engine::Image>();
        hud->CameraChangeBtn.reset(changeBtn);
        hud->CameraRotateBtn.reset(rotateBtn);
        hud->rotationCamImage.reset(rotationImage);
        hud->rotationl_On_Sprite = onSprite;
        hud->rotationl_Off_Sprite = offSprite;
        engine::SceneObject& guide = w->createObject("Tutorial", &hudObject);
        tutorial = &guide.addComponent<TutorialManager>();
        engine::SceneObject& box = w->createObject("TutorialBox", &guide);
        // The box starts hidden, so a test can see whether something opened it.
        box.setActive(false);
        tutorial->tutorialContainer.reset(&box);
        hud->tutorial.reset(tutorial);

        rigObject = &w->createObject("Train");
        // Switched off before TrainManager is added, so the component does not start with its
        // references still empty.
        rigObject->setActive(false);
        rig = &rigObject->addComponent<TrainManager>();
        viewCamera = &child("ViewCamera", false);
        // The exterior starts hidden and the interior shown, so a change to the outside has to
        // flip both flags. Rain starts off, so it is active later only if something turned it on.
        exterior = &child("Exterior", false);
        interior = &child("Interior", true);
        rain = &child("Rain", false);
        // Each anchor has its own position, so position alone identifies it: the sign of x
        // separates left from right, and z -10 marks the back pair.
        topDown = &anchor("TopDown", {0, 20, 0});
        left = &anchor("Left", {-5, 2, 0});
        right = &anchor("Right", {5, 2, 0});
        backLeft = &anchor("BackLeft", {-5, 2, -10});
        backRight = &anchor("BackRight", {5, 2, -10});
        rig->viewCamera.reset(viewCamera);
        rig->ExteriorObjects.reset(exterior);
        rig->InteriorObjects.reset(interior);
        rig->Rain.reset(rain);
        rig->cameraView.topDownCamPos.reset(topDown);
        rig->cameraView.leftCamPos.reset(left);
        rig->cameraView.rightCamPos.reset(right);
        rig->cameraView.BackLeftCamPos.reset(backLeft);
        rig->cameraView.BackRightCamPos.reset(backRight);
    }

    // Activation comes before the step, so that the rig already takes part in that frame. Settings
    // its first frame should see must be made before this call.
    void spawn() {
        rigObject->setActive(true);
        w.step();
    }
    // Read from the game on each call, so it follows later camera switches. The constructor does
    // not set CurrentCam, so there is no current camera until something chooses one.
    engine::SceneObject* current() const { return game->CurrentCam.get(); }

private:
    engine::SceneObject& inactive(const char* name) {
        engine::SceneObject& o = w->createObject(name);
        o.setActive(false);
        return o;
    }
    engine::SceneObject& child(const char* name, bool active) {
        engine::SceneObject& o = w->createObject(name, rigObject);
        o.setActive(active);
        return o;
    }
    engine::SceneObject& anchor(const char* name, engine::Vector3 at) {
        engine::SceneObject& o = w->createObject(name, rigObject);
        o.transform().setPosition(at);
        return o;
    }
};

}  // namespace testing_support
