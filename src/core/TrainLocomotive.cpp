/*
 * Registers the component's one reference with the engine under the key "_locomotive".
 */
#include "core/TrainLocomotive.h"

#include "engine/Describe.h"
#include "railway/SplineBasedLocomotive.h"

void TrainLocomotive::describe(engine::Describe<TrainLocomotive>& d) {
    // The train's kit locomotive.
    d.field("_locomotive", &TrainLocomotive::_locomotive);
}
