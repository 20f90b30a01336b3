/*
 * Enters the train rig's component types in the registry, each paired with a string name.
 */
#include "core/RigRegistration.h"

#include "core/CameraShakemanager.h"
#include "core/CartManager.h"
#include "core/InteriorCameraController.h"
#include "core/TrainAnimatiosController.h"
#include "core/TrainManager.h"
#include "engine/ComponentRegistry.h"

void registerRig(engine::ComponentRegistry& registry) {
    // The strings are given separately from the types, so renaming a class does not change the
    // name it is registered under.
    registry.add<TrainManager>("TrainManager");
    registry.add<InteriorCameraController>("InteriorCameraController");
    registry.add<CartManager>("CartManager");
    registry.add<TrainAnimatiosController>("TrainAnimatiosController");
    registry.add<CameraShakemanager>("CameraShakemanager");
}
