#include "railway/TrainWheel_v3.h"

namespace RailroadSystem {

void TrainWheel_v3::describe(engine::Describe<TrainWheel_v3>& d) {
    // Default true: the wheel's object turns with the speed.
    d.field("visualWheels", &TrainWheel_v3::visualWheels);
    // Metres; 0 turns the wheel by the raw speed (one radian per metre).
    d.field("radius", &TrainWheel_v3::radius);
}

void TrainWheel_v3::update() {
    _angularSpeed = (radius != 0 ? _speed / radius : _speed) * engine::Mathf::Rad2Deg;
    // A wheel that is only a brake and speed holder does not turn.
    if (!visualWheels) return;
    transform().rotate({_angularSpeed * time().deltaTime(), 0, 0});
}

}  // namespace RailroadSystem
