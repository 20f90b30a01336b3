#pragma once
// Unit quaternion for rotations.
//
// Euler angles are in degrees and applied as: roll about z first, then pitch about x,
// then yaw about y (so q = yaw(y) * pitch(x) * roll(z)). This matches the usual
// y-up, left-handed convention where positive yaw turns +z towards +x.
#include "engine/Vector3.h"

namespace engine {

struct Quaternion {
    // Raw components, public so that weighted sums of rotations can be formed directly.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion euler(float xDeg, float yDeg, float zDeg);
    static Quaternion euler(const Vector3& deg) { return euler(deg.x, deg.y, deg.z); }
    static Quaternion angleAxis(float deg, const Vector3& axis);
    // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
    // A zero forward gives the identity.
    static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion slerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion inverse(const Quaternion& q);
    static float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float angle(const Quaternion& a, const Quaternion& b);
    static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    Quaternion normalized() const;
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& o) const = default;
};

}  // namespace engine
