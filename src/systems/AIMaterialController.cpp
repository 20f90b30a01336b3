#include "systems/AIMaterialController.h"

#include "engine/Describe.h"
#include "systems/MaterialController.h"

void AIMaterialController::describe(engine::Describe<AIMaterialController>& d) {
    // The locomotive's and the carriages' renderers.
    d.field("engine", &AIMaterialController::engine);
    d.field("buggies", &AIMaterialController::buggies);
    // Colour index 0..3, drawn on the first frame (the scene value is replaced).
    d.field("trainID", &AIMaterialController::trainID);
}

void AIMaterialController::start() {
    trainID = Component::engine().random().rangeInt(MaterialController::kFirstRandomColour, MaterialController::kLastRandomColour);
}
