/*
 * Adds four station-stop component types to the caller's registry, each under a string equal to
 * its class name, so renaming a class leaves the registered name as it was.
 */
#include "railway/StationStopRegistration.h"

#include "engine/ComponentRegistry.h"
#include "railway/StationStopTrigger.h"
#include "railway/TrainDoor.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"

void registerStationStops(engine::ComponentRegistry& registry) {
    registry.add<RailroadSystem::StationStopTrigger>("StationStopTrigger");
    registry.add<RailroadSystem::TrainStationController>("TrainStationController");
    registry.add<RailroadSystem::TrainDoorsController>("TrainDoorsController");
    registry.add<RailroadSystem::TrainDoor>("TrainDoor");
}
