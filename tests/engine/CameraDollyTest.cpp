/*
 * Checks a cart that moves at a set speed, either straight ahead or along a path of waypoints. Its
 * position is a distance travelled, and the object's pose is derived from it. Tests set the speed,
 * run the world for some seconds and compare both.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/DollyCart.h"
#include "support/World.h"

using namespace testing_support;
using engine::DollyCart;
using engine::Vector3;

namespace {

void expectCloseTo(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraDollyCartTest : ::testing::Test {
    World w;
    engine::SceneObject& cartObject = w->createObject("cart");
    DollyCart& cart = cartObject.addComponent<DollyCart>();
};

// The distances add up as 5 * 2 = 10, then 5 * 2 * 0.5 = 15 in total at half time scale, then 15 *
// 1 = 30 after the speed is tripled.
TEST_F(CameraDollyCartTest, WithoutAPathItRidesAlongItsForwardAtItsSpeedInGameTime) {
    cartObject.transform().setRotation(engine::Quaternion::euler(0, 90, 0));  // forward is +x
    cart.setSpeed(5);
    w.run(2);
    expectCloseTo(cartObject.transform().position(), {10, 0, 0});
    EXPECT_NEAR(cart.position(), 10, 1e-3);
    w->time().setTimeScale(0.5f);
    w.run(2);
    EXPECT_NEAR(cart.position(), 15, 1e-3);
    cart.setSpeed(cart.speed() * 3);
    w->time().setTimeScale(1);
    w.run(1);
    EXPECT_NEAR(cart.position(), 30, 1e-3);
}

// Two legs of 10 make a length of 20. At speed 4, 3 s covers 12, which is 2 into the second leg
// and facing +z. Ten more seconds would overshoot, so the position is held at 20; a negative speed
// then backs away from the end.
TEST_F(CameraDollyCartTest, OnAPathItFollowsTheWaypointsFacingAlongThemAndStopsAtTheEnd) {
    cart.setWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    EXPECT_FLOAT_EQ(cart.pathLength(), 20);
    cart.setSpeed(4);
    w.run(3);
    expectCloseTo(cartObject.transform().position(), {10, 0, 2});
    EXPECT_NEAR(Vector3::dot(cartObject.transform().forward(), {0, 0, 1}), 1, 1e-4);
    w.run(10);
    EXPECT_FLOAT_EQ(cart.position(), 20);
    expectCloseTo(cartObject.transform().position(), {10, 0, 10});
    cart.setSpeed(-4);
    w.run(1);
    EXPECT_NEAR(cart.position(), 16, 1e-3);
}

// Looping adds the closing leg back to the first waypoint, so the length is 40 rather than 30.
// Travelling 45 wraps to 5, and -5 wraps to 35, halfway along the closing leg. The pose follows
// setPosition() at once, without a step.
TEST_F(CameraDollyCartTest, OnALoopedPathItWrapsAroundInBothDirections) {
    cart.setWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    cart.setLoopPath(true);
    EXPECT_FLOAT_EQ(cart.pathLength(), 40);
    cart.setSpeed(10);
    w.run(4.5);
    EXPECT_NEAR(cart.position(), 5, 1e-3);
    expectCloseTo(cartObject.transform().position(), {5, 0, 0});
    cart.setPosition(-5);
    EXPECT_FLOAT_EQ(cart.position(), 35);
    expectCloseTo(cartObject.transform().position(), {0, 0, 5});
}

}  // namespace
