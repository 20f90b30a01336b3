/*
 * Ties the station and passenger component types, plus the core wagon controller, to text names
 * through the registry the caller passes in, and keeps no state of its own.
 */
#include "stations/StationsRegistration.h"

#include "core/WagonController.h"
#include "engine/ComponentRegistry.h"
#include "stations/ActivityCompletedStation.h"
#include "stations/ActivityCompletedTrigger.h"
#include "stations/ManAnimationController.h"
#include "stations/MyAnimationPlayer.h"
#include "stations/PassengerController.h"
#include "stations/PassengerType.h"
#include "stations/Passengers.h"
#include "stations/PassengersDropManager.h"
#include "stations/PatchGenerator.h"
#include "stations/StationManager.h"

void registerStations(engine::ComponentRegistry& registry) {
    // The text name is written apart from the C++ type, so renaming a class leaves it unchanged;
    // scene data that uses a name depends on that text staying as it is.
    registry.add<StationManager>("StationManager");
    registry.add<PassengersDropManager>("PassengersDropManager");
    // The wagons' passenger points are read only by the drop-off.
    registry.add<WagonController>("WagonController");
    registry.add<PassengerController>("PassengerController");
    registry.add<ManAnimationController>("ManAnimationController");
    registry.add<MyAnimationPlayer>("MyAnimationPlayer");
    registry.add<ActivityCompletedStation>("ActivityCompletedStation");
    registry.add<ActivityCompletedTrigger>("ActivityCompletedTrigger");
    registry.add<PassengerType>("PassengerType");
    registry.add<Passengers>("Passengers");
    registry.add<PatchGenerator>("PatchGenerator");
}
