/*
 * Builds a world-space box from a pose and answers containment, overlap and ray queries against
 * it. Those tests project an offset onto the box's axes and compare it with the half extents, so
 * they depend on the axes staying unit length and orthogonal. The finite check has to come first:
 * comparisons with NaN are false, so contains and overlaps would fall through to true.
 */
#include "engine/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Keeps the cross-product axes of nearly parallel edges from reading as separating
// when they are really zero vectors made of rounding noise.
constexpr float kParallelSlack = 1e-6f;

bool finiteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

OrientedBox OrientedBox::fromPose(const Vector3& centre, const Quaternion& rotation, const Vector3& size) {
    OrientedBox b;
    b.centre = centre;
    b.axis[0] = rotation * Vector3::right();
    b.axis[1] = rotation * Vector3::up();
    b.axis[2] = rotation * Vector3::forward();
    // A mirrored scale makes a size negative, and a negative half extent would fail every test:
    // (-2, 4, 6) becomes (1, 2, 3).
    b.halfExtents = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    return b;
}

Aabb OrientedBox::bounds() const {
    // Absolute components add up to the farthest corner along each world axis: a cube of half
    // extent 1 turned 45 degrees about y reaches about 1.414 in x and z.
    Vector3 reach;
    for (int i = 0; i < 3; ++i)
        reach[i] = std::fabs(axis[0][i]) * halfExtents.x + std::fabs(axis[1][i]) * halfExtents.y +
                   std::fabs(axis[2][i]) * halfExtents.z;
    return {centre - reach, centre + reach};
}

bool OrientedBox::finite() const {
    return finiteVector(centre) && finiteVector(halfExtents) && finiteVector(axis[0]) && finiteVector(axis[1]) &&
           finiteVector(axis[2]);
}

bool OrientedBox::contains(const Vector3& p) const {
    Vector3 d = p - centre;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::dot(d, axis[i])) > halfExtents[i]) return false;
    return true;
}

bool OrientedBox::overlaps(const OrientedBox& b) const {
    const OrientedBox& a = *this;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
        }
    const Vector3 tw = b.centre - a.centre;
    const float t[3] = {Vector3::dot(tw, a.axis[0]), Vector3::dot(tw, a.axis[1]), Vector3::dot(tw, a.axis[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    // The faces of a.
    for (int i = 0; i < 3; ++i) {
        float rb = eb.x * absR[i][0] + eb.y * absR[i][1] + eb.z * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    // The faces of b.
    for (int j = 0; j < 3; ++j) {
        float ra = ea.x * absR[0][j] + ea.y * absR[1][j] + ea.z * absR[2][j];
        // t is already in a's frame, so column j of r turns it onto b's axis j.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    // Edge of a crossed with edge of b: axis a_i x b_j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product is not normalised: its length scales both sides of the comparison
            // alike. Axis i is perpendicular to it, so only the other two extents count.
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<OrientedBox::RayHit> OrientedBox::raycast(const Vector3& origin, const Vector3& dir,
                                                        float maxDistance) const {
    const Vector3 d = origin - centre;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float o = Vector3::dot(d, axis[i]);
        const float v = Vector3::dot(dir, axis[i]);
        const float e = halfExtents[i];
        const bool outsideSlab = std::fabs(o) > e;
        if (outsideSlab) inside = false;
        if (std::fabs(v) < 1e-12f) {
            if (outsideSlab) return std::nullopt;  // parallel to this slab and beside it
            continue;
        }
        // With e = 1, o = 3 and v = -1 this gives 4 and 2; the swap makes entry 2, through the
        // positive face.
        float t1 = (-e - o) / v;
        float t2 = (e - o) / v;
        float sign = -1;  // entering through the face on the axis's negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
    }
    // A NaN direction can leave enterAxis at -1, which must not index axis.
    if (inside || enterAxis < 0) return std::nullopt;
    // A hit exactly at maxDistance counts, which lets Physics::raycast settle equal distances by
    // serial.
    if (tEnter > tExit || tEnter < 0 || tEnter > maxDistance) return std::nullopt;
    return RayHit{tEnter, axis[enterAxis] * enterSign};
}

}  // namespace engine
