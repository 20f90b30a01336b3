/*
 * Ties the driving-side component types to the names scene data uses for them. The keyboard table
 * is registered as an asset type instead, with no name passed here.
 */
#include "railway/LocomotiveRegistration.h"

#include "core/TrainInputSettings.h"
#include "engine/ComponentRegistry.h"
#include "railway/DemoUI_v3.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/TrainPlayerInput.h"
#include "railway/TrainSpeedMonitor.h"

void registerLocomotive(engine::ComponentRegistry& registry) {
    registry.add<RailroadSystem::SplineBasedLocomotive>("SplineBasedLocomotive");
    registry.add<DemoUI_v3>("DemoUI_v3");
    registry.add<RailroadSystem::TrainPlayerInput>("TrainPlayerInput");
    registry.add<RailroadSystem::TrainSpeedMonitor>("TrainSpeedMonitor");
    registry.addAsset<TrainInputSettings>();
}
