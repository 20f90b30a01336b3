#pragma once
// The world pose of a spline's object captured once as an affine map, so that sampling
// thousands of curve points does not walk the chain of parents for every one of them.
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Splines {

struct SplineFrame {
    engine::Vector3 origin;
    engine::Vector3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};  // images of the local axes, scale included
    engine::Quaternion rotation;

    static SplineFrame of(const engine::Transform& t) {
        SplineFrame f;
        f.origin = t.position();
        f.axisX = t.transformPoint(engine::Vector3::right()) - f.origin;
        f.axisY = t.transformPoint(engine::Vector3::up()) - f.origin;
        f.axisZ = t.transformPoint(engine::Vector3::forward()) - f.origin;
        f.rotation = t.rotation();
        return f;
    }

    engine::Vector3 point(const engine::Vector3& local) const { return origin + vector(local); }
    engine::Vector3 vector(const engine::Vector3& local) const {
        return axisX * local.x + axisY * local.y + axisZ * local.z;
    }
    engine::Vector3 direction(const engine::Vector3& local) const { return rotation * local; }
};

}  // namespace Splines
