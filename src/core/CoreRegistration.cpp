/*
 * Binds the gameplay core's types, and the tutorial's manager, to the names scene data uses. Each
 * string must match that data, so renaming a class does not by itself call for changing its
 * string.
 */
#include "core/CoreRegistration.h"

#include "core/CameraObjects.h"
#include "core/CutSceneController.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/GameStats.h"
#include "core/LevelManager.h"
#include "core/SceneDataActivator.h"
#include "core/TrainLocomotive.h"
#include "engine/ComponentRegistry.h"
#include "tutorial/TutorialManager.h"

void registerCore(engine::ComponentRegistry& registry) {
    registry.add<GameData>("GameData");
    // An asset type, not a component, so it goes through addAsset and gives no name here.
    registry.addAsset<GameStats>();
    registry.add<GameManager>("GameManager");
    registry.add<CameraObjects>("CameraObjects");
    registry.add<TrainLocomotive>("TrainLocomotive");
    registry.add<LevelManager>("LevelManager");
    registry.add<SceneDataActivator>("SceneDataActivator");
    registry.add<CutSceneController>("CutSceneController");
    // The tutorial's own issue adds its behaviour; the HUD and the stop already read it.
    registry.add<TutorialManager>("TutorialManager");
}
