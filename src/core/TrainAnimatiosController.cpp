/*
 * Exposes the two tween references as described fields, under the same names as the members.
 */
#include "core/TrainAnimatiosController.h"

#include "engine/Describe.h"

void TrainAnimatiosController::describe(engine::Describe<TrainAnimatiosController>& d) {
    d.field("comingAnimation", &TrainAnimatiosController::comingAnimation);
    d.field("goingAnimation", &TrainAnimatiosController::goingAnimation);
}
