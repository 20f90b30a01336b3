#include "stations/PassengersDropManager.h"

void PassengersDropManager::describe(engine::Describe<PassengersDropManager>& d) {
    d.method("DropPassengers", &PassengersDropManager::DropPassengers);
}

// The station-manager issue fills this in.
void PassengersDropManager::DropPassengers() {}
