/*
 * Checks rotations, scalar and vector helpers and the random number generator against values that
 * can be worked out by hand. Rotations are compared by what they do to a direction or by the angle
 * between them, since different numbers can describe the same rotation. Particular care goes to
 * degenerate input such as zero vectors and empty ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"

using engine::Quaternion;
using engine::Vector3;
namespace Mathf = engine::Mathf;

namespace {
void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

// Each case turns one axis by itself, which pins down the sign of every angle: a positive pitch
// tips forward down, a positive yaw turns it right and a positive roll lifts right up.
TEST(Quaternions, EulerRotatesInTheLeftHandedYUpConvention) {
    struct Case {
        Vector3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
    };
    for (const Case& c : cases) expectNear(c.out, Quaternion::euler(c.euler) * c.in);
}

// The angles read back need not be the ones put in, because several triples give the same turn, so
// the rebuilt rotation is compared instead.
TEST(Quaternions, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 120, 15}};
    for (const Vector3& a : angles) {
        Quaternion q = Quaternion::euler(a);
        Quaternion back = Quaternion::euler(q.eulerAngles());
        EXPECT_NEAR(0, Quaternion::angle(q, back), 1e-2) << a.x << "," << a.y << "," << a.z;
    }
}

// The direction need not have unit length, and a zero direction leaves forward unchanged instead
// of producing NaN.
TEST(Quaternions, LookRotationFacesForwardAndKeepsUp) {
    Quaternion q = Quaternion::lookRotation({1, 0, 1}, Vector3::up());
    expectNear(Vector3(1, 0, 1).normalized(), q * Vector3::forward());
    expectNear(Vector3::up(), q * Vector3::up());
    expectNear(Vector3::forward(), Quaternion::lookRotation(Vector3::zero()) * Vector3::forward());
    // Looking straight up still gives a valid rotation.
    expectNear(Vector3::up(), Quaternion::lookRotation(Vector3::up()) * Vector3::forward());
}

TEST(Quaternions, SlerpIsClampedAndTakesTheShortArc) {
    Quaternion a = Quaternion::identity(), b = Quaternion::euler(0, 90, 0);
    EXPECT_NEAR(45, Quaternion::angle(a, Quaternion::slerp(a, b, 0.5f)), 1e-2);
    EXPECT_NEAR(0, Quaternion::angle(b, Quaternion::slerp(a, b, 2.0f)), 1e-2);
    EXPECT_NEAR(0, Quaternion::angle(a, Quaternion::slerp(a, b, -1.0f)), 1e-2);
    // All four signs flipped give the same rotation as b. Blending towards it without correcting
    // the sign would go the long way round and end up 135 degrees from a at the halfway point
    // instead of 45.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(45, Quaternion::angle(a, Quaternion::slerp(a, negB, 0.5f)), 1e-2);
}

// Lerp clamps its factor, and moveTowards stops at the target instead of passing it: 9 plus 2
// gives 10. PingPong with length 2 runs up to 2 and back, so 3 gives 1; with length 0 it gives 0.
TEST(Mathf, HelpersHandleTheirEdges) {
    EXPECT_FLOAT_EQ(1, Mathf::lerp(0, 1, 3));
    EXPECT_FLOAT_EQ(0, Mathf::lerp(0, 1, -3));
    EXPECT_FLOAT_EQ(0, Mathf::inverseLerp(2, 2, 5)) << "empty range gives 0, not NaN";
    EXPECT_FLOAT_EQ(0.25f, Mathf::inverseLerp(0, 4, 1));
    EXPECT_FLOAT_EQ(3, Mathf::moveTowards(1, 10, 2));
    EXPECT_FLOAT_EQ(10, Mathf::moveTowards(9, 10, 2));
    EXPECT_FLOAT_EQ(1, Mathf::pingPong(3, 2));
    EXPECT_FLOAT_EQ(0, Mathf::pingPong(3, 0));
    EXPECT_FLOAT_EQ(1, Mathf::clamp01(7));
    expectNear({0, 0, 0}, Vector3::zero().normalized());
    expectNear({3, 0, 0}, Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3));
}

// With 2000 draws over four values, missing one by chance is practically impossible, so a size of
// 4 shows that both ends are reachable. The fixed seed also makes the run repeatable.
TEST(RandomNumbers, RangeIntIncludesBothEndsAndSeedsRepeat) {
    engine::Random r(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.rangeInt(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(4u, seen.size());
    engine::Random a(9), b(9);
    // Both generators are drawn from in step, so equal seeds must give equal numbers at each
    // position of the sequence.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rangeInt(0, 1000), b.rangeInt(0, 1000));
    for (int i = 0; i < 1000; ++i) {
        float v = a.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}
