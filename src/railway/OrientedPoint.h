#pragma once
// A pose sampled on a spline: where the track is, how it is turned, and its up and forward
// directions. Sampled points of a route are in world space.
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Splines {

struct OrientedPoint {
    engine::Vector3 _position;
    engine::Quaternion _rotation;
    engine::Vector3 _up = engine::Vector3::up();
    engine::Vector3 _forward = engine::Vector3::forward();

    engine::Vector3 Right() const { return _rotation * engine::Vector3::right(); }
};

}  // namespace Splines
