/*
 * Lists the wagon's four fields by name for the engine; each string matches the member it points
 * to.
 */
#include "core/WagonController.h"

void WagonController::describe(engine::Describe<WagonController>& d) {
    d.field("dropSpawnerPoint", &WagonController::dropSpawnerPoint);
    d.field("leftDropPoints", &WagonController::leftDropPoints);
    d.field("rightDropPoints", &WagonController::rightDropPoints);
    d.field("seatedPassengers", &WagonController::seatedPassengers);
}
