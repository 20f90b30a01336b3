/*
 * Enters the dirt, paint and cab lever components in the caller's registry, each under a text name
 * that stays the same if its class is renamed.
 */
#include "systems/SystemsRegistration.h"

#include "engine/ComponentRegistry.h"
#include "systems/AIMaterialController.h"
#include "systems/DirtController.h"
#include "systems/HeatandWaterSystem.h"
#include "systems/MaterialController.h"

void registerSystems(engine::ComponentRegistry& registry) {
    registry.add<DirtController>("DirtController");
    registry.add<MaterialController>("MaterialController");
    registry.add<AIMaterialController>("AIMaterialController");
    registry.add<HeatandWaterSystem>("HeatandWaterSystem");
}
