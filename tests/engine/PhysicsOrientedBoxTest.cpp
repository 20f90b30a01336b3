/*
 * Checks OrientedBox: overlap of two boxes, the axis-aligned bounds around a turned box, and how
 * odd sizes and positions are read. The overlap cases run through one parameterised test that asks
 * both boxes in turn. The other tests build single boxes with fromPose and compare corners, half
 * extents and finite() directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/OrientedBox.h"

using engine::OrientedBox;
using engine::Quaternion;
using engine::Vector3;

namespace {

struct OverlapCase {
    const char* name;
    OrientedBox a;
    OrientedBox b;
    bool overlaps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OverlapCase; without it a failure prints the struct's raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

OrientedBox cube(const Vector3& at, float edge = 2, float yawDeg = 0) {
    return OrientedBox::fromPose(at, Quaternion::euler(0, yawDeg, 0), {edge, edge, edge});
}

// A thin rod along (1, -1, 1) lying past the cube's edge where x = y = 1, turned about
// its own axis so that none of its faces is parallel to that edge: only the cross
// product of the edge and the rod separates them, no face of either box does.
OrientedBox rodPastTheEdge(float gap) {
    const Vector3 along = Vector3{1, -1, 1}.normalized();
    // Points straight out of the cube's edge. It is perpendicular to the rod, and it is also the
    // direction of the cross product of the edge (along z) and the rod.
    const Vector3 n = Vector3{1, 1, 0}.normalized();
    const Vector3 m = Vector3::cross(along, n);
    // Halfway between n and -m, which turns the rod 45 degrees about its length, so a corner of
    // its section points at the edge instead of a face.
    const Vector3 up = (n - m).normalized();
    // Along n the rod's centre is gap * 1.414 past the edge and its section reaches 0.05 * 1.414 =
    // 0.071. A gap of 0.1 leaves 0.141, so the boxes are apart; a gap of 0 puts the rod's axis on
    // the edge.
    return OrientedBox::fromPose({1 + gap, 1 + gap, 0}, Quaternion::lookRotation(along, up), {0.1f, 0.1f, 6});
}

struct Overlap : ::testing::TestWithParam<OverlapCase> {};

}  // namespace

TEST_P(Overlap, MatchesTheSeparatingAxes) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.overlaps, c.a.overlaps(c.b));
    EXPECT_EQ(c.overlaps, c.b.overlaps(c.a)) << "either way round";
}

// For the turned cubes, measure along the diagonal: the plain cube's corner reaches 1.414 and the
// turned cube's face 1, together 2.414. Centres at 2.3 are 3.25 apart, so they miss; centres at
// 1.6 are 2.26 apart, so they meet.
INSTANTIATE_TEST_SUITE_P(
    PhysicsOrientedBox, Overlap,
    ::testing::Values(OverlapCase{"SameBox", cube({0, 0, 0}), cube({0, 0, 0}), true},
                      OverlapCase{"ApartAlongX", cube({0, 0, 0}), cube({2.01f, 0, 0}), false},
                      OverlapCase{"FacesTouching", cube({0, 0, 0}), cube({2, 0, 0}), true},
                      OverlapCase{"OneInsideTheOther", cube({0, 0, 0}, 10), cube({1, 1, 1}, 1), true},
                      OverlapCase{"FlatBoxInside", cube({0, 0, 0}),
                                  OrientedBox::fromPose({0, 0, 0}, Quaternion::identity(), {1, 0, 1}), true},
                      // Corner to corner: the bounds of the turned cube reach the other one.
                      OverlapCase{"TurnedCubeShortOfTheCorner", cube({0, 0, 0}), cube({2.3f, 0, 2.3f}, 2, 45), false},
                      OverlapCase{"TurnedCubeIntoTheCorner", cube({0, 0, 0}), cube({1.6f, 0, 1.6f}, 2, 45), true},
                      OverlapCase{"RodPastTheEdge", cube({0, 0, 0}), rodPastTheEdge(0.1f), false},
                      OverlapCase{"RodAcrossTheEdge", cube({0, 0, 0}), rodPastTheEdge(0.0f), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsOrientedBox, BoundsHoldEveryCornerOfATurnedBox) {
    const OrientedBox b = OrientedBox::fromPose({3, 1, -2}, Quaternion::euler(30, 45, 10), {4, 1, 2});
    const engine::Aabb bounds = b.bounds();
    // Starting from 0 is low enough, because the box is centred at x = 3 and its farthest corner
    // lies beyond that.
    float reachX = 0;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sz = -1; sz <= 1; sz += 2) {
                const Vector3 corner = b.centre + b.axis[0] * (sx * b.halfExtents.x) + b.axis[1] * (sy * b.halfExtents.y) +
                                       b.axis[2] * (sz * b.halfExtents.z);
                // Widened by a tenth of a millimetre, since a corner that defines the bounds may
                // fall just outside them by rounding.
                const engine::Aabb slack{bounds.min - Vector3{1e-4f, 1e-4f, 1e-4f}, bounds.max + Vector3{1e-4f, 1e-4f, 1e-4f}};
                EXPECT_TRUE(slack.contains(corner));
                reachX = std::max(reachX, corner.x);
            }
    EXPECT_NEAR(reachX, bounds.max.x, 1e-4f) << "and no looser than the farthest corner";
}

TEST(PhysicsOrientedBox, NegativeSizesReadAsLengthsAndNanMakesABoxUnusable) {
    const OrientedBox b = OrientedBox::fromPose({0, 0, 0}, Quaternion::identity(), {-2, 2, -4});
    EXPECT_EQ((Vector3{1, 1, 2}), b.halfExtents);
    EXPECT_TRUE(b.finite());
    EXPECT_FALSE(OrientedBox::fromPose({NAN, 0, 0}, Quaternion::identity(), {1, 1, 1}).finite());
    EXPECT_FALSE(OrientedBox::fromPose({0, 0, 0}, Quaternion::identity(), {1, INFINITY, 1}).finite());
}
