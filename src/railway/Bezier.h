#pragma once
// Cubic (and, for curve previews, quadratic) Bezier evaluation in Bernstein form. Every
// function clamps t to [0, 1].
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Splines {

class Bezier {
public:
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    const engine::Vector3& p3, float t);
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t);
    // The four rotations weighted like the four points, taken as 4-vectors. The sum is not
    // normalised: callers that turn vectors with it normalise it first.
    static engine::Quaternion GetPointRotation(const engine::Quaternion& r0, const engine::Quaternion& r1,
                                               const engine::Quaternion& r2, const engine::Quaternion& r3, float t);

    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t);
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, float t);
};

}  // namespace Splines
