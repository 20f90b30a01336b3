/*
 * Weighs control points, or their differences for the derivatives, by polynomials in t and u = 1 -
 * t, keeping no state between calls.
 */
#include "railway/Bezier.h"

namespace Splines {

using engine::Quaternion;
using engine::Vector3;

namespace {
// NaN reads as 0 so that a bad parameter cannot travel into the weights.
float clampParameter(float t) { return t >= 0 ? (t > 1 ? 1.0f : t) : 0.0f; }
}  // namespace

// The weights sum to 1: t = 0.5 gives 0.125, 0.375, 0.375 and 0.125.
Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = clampParameter(t);
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Change of position per unit of t, not a unit vector; zero at t = 0 when p0 and p1 coincide.
Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = clampParameter(t);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

// q and -q are the same rotation but cancel in this sum, so the inputs need matching signs.
Quaternion Bezier::GetPointRotation(const Quaternion& r0, const Quaternion& r1, const Quaternion& r2,
                                    const Quaternion& r3, float t) {
    t = clampParameter(t);
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {r0.x * w0 + r1.x * w1 + r2.x * w2 + r3.x * w3, r0.y * w0 + r1.y * w1 + r2.y * w2 + r3.y * w3,
            r0.z * w0 + r1.z * w1 + r2.z * w2 + r3.z * w3, r0.w * w0 + r1.w * w1 + r2.w * w2 + r3.w * w3};
}

Vector3 Bezier::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = clampParameter(t);
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// At t = 0.25 the two differences weigh 1.5 and 0.5.
Vector3 Bezier::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    t = clampParameter(t);
    return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

}  // namespace Splines
