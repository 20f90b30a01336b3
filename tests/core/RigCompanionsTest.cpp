/*
 * Tests three small components: a camera turned by dragging, a manager that changes a cart's
 * speed, and the camera shake holder. The drag tests feed pointer states to the world's input, one
 * per frame, and read the resulting yaw, pitch and rotation. The others call the components
 * directly and check what enabling, a missing cart or the destruction of an object does to the
 * state they keep.
 */
#include <gtest/gtest.h>

#include "core/CameraShakemanager.h"
#include "core/CartManager.h"
#include "core/InteriorCameraController.h"
#include "engine/Quaternion.h"
#include "engine/render/DollyCart.h"
#include "support/World.h"

using testing_support::World;

namespace {

struct DragLook : ::testing::Test {
    World w;
    engine::SceneObject& cab = w->createObject("CabCamera");
    InteriorCameraController& look = cab.addComponent<InteriorCameraController>();

    // A press at the origin, then a drag of (dx, dy) reference pixels in one frame.
    void drag(float dx, float dy, bool overUi = false) {
        w->input().setPointerOverUI(overUi);
        w->input().setPointer({0, 0, 0}, true);
        w.step();
        w->input().setPointer({dx, dy, 0}, true);
        w.step();
        // Released at the same spot, so the last frame adds no movement of its own.
        w->input().setPointer({dx, dy, 0}, false);
        w.step();
    }
    float angleTo(float pitch, float yaw) const {
        return engine::Quaternion::angle(cab.transform().localRotation(), engine::Quaternion::euler(pitch, yaw, 0));
    }
};

}  // namespace

TEST_F(DragLook, PointerMovementTurnsTheCameraAtFiveDegreesPerPixel) {
    // 4 pixels at 5 degrees make a yaw of 20 and 2 pixels a pitch of 10; the rotation takes the
    // pitch negated, hence -10 below.
    drag(4, 2);
    EXPECT_FLOAT_EQ(look.yaw(), 20);
    EXPECT_FLOAT_EQ(look.pitch(), 10);
    EXPECT_LT(angleTo(-10, 20), 0.01f);
}

TEST_F(DragLook, PitchIsClampedAtSixtyAndYawAtThreeHundredSixtyDegreesBothWays) {
    const struct {
        // 100 pixels would be 500 degrees and are cut to 360 and 60; 30 gives an uncut yaw of 150,
        // while -20 would be -100 and stops at -60.
        float dx, dy, yaw, pitch;
    } cases[] = {{100, 100, 360, 60}, {-100, -100, -360, -60}, {30, -20, 150, -60}};
    for (const auto& c : cases) {
        // A new controller starts each case at zero. The fixture's own and the earlier ones are
        // disabled because they would read the same pointer.
        InteriorCameraController& fresh = w->createObject("Cab").addComponent<InteriorCameraController>();
        look.setEnabled(false);
        w->input().setPointer({0, 0, 0}, true);
        w.step();
        w->input().setPointer({c.dx, c.dy, 0}, true);
        w.step();
        w->input().setPointer({c.dx, c.dy, 0}, false);
        w.step();
        EXPECT_FLOAT_EQ(fresh.yaw(), c.yaw) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(fresh.pitch(), c.pitch) << c.dx << "," << c.dy;
        EXPECT_LT(engine::Quaternion::angle(fresh.sceneObject().transform().localRotation(),
                                            engine::Quaternion::euler(-c.pitch, c.yaw, 0)),
                  0.01f);
        fresh.setEnabled(false);
    }
}

TEST_F(DragLook, ADragOverTheHudOrWithoutThePointerHeldLeavesTheCameraAlone) {
    drag(4, 2, /*overUi=*/true);
    EXPECT_FLOAT_EQ(look.yaw(), 0);
    w->input().setPointerOverUI(false);
    w->input().setPointer({0, 0, 0}, false);
    w.step();
    w->input().setPointer({50, 50, 0}, false);
    w.step();
    EXPECT_FLOAT_EQ(look.yaw(), 0);
    EXPECT_FLOAT_EQ(look.pitch(), 0);
    EXPECT_LT(angleTo(0, 0), 0.01f);
}

TEST(CartManagerSpeed, EachSpeedUpTriplesTheCartAndTheRevertRestoresTheSpeedCachedWhenEnabled) {
    World w;
    engine::SceneObject& dolly = w->createObject("Dolly");
    // Activating the object only after the cart's speed is set means that the manager, which
    // caches the speed when enabled, sees 2.
    dolly.setActive(false);
    auto& cart = dolly.addComponent<engine::DollyCart>();
    cart.setSpeed(2);
    auto& manager = dolly.addComponent<CartManager>();
    dolly.setActive(true);
    EXPECT_FLOAT_EQ(manager.orignalSpeed, 2);
    manager.DubelSpped();
    EXPECT_FLOAT_EQ(cart.speed(), 6);
    manager.DubelSpped();
    EXPECT_FLOAT_EQ(cart.speed(), 18) << "twice is nine times the speed";
    // Goes back to the cached 2 in one call; undoing only the last tripling would give 6.
    manager.RevertSpeed();
    EXPECT_FLOAT_EQ(cart.speed(), 2);
}

TEST(CartManagerSpeed, WithoutACartTheCallsAreWarnedOnceAndDoNothing) {
    World w;
    auto& manager = w->createObject("NoDolly").addComponent<CartManager>();
    manager.DubelSpped();
    manager.RevertSpeed();
    EXPECT_EQ(w->log().count("CartManager on 'NoDolly' has no DollyCart"), 1u);
}

TEST(CameraShake, TheFirstLiveHolderKeepsTheRoleAndADestroyedOneFreesIt) {
    World w;
    // The holder is static and outlives a world, so it is emptied in case an earlier test left it
    // set.
    CameraShakemanager::instance.reset();
    engine::SceneObject& first = w->createObject("First");
    auto& a = first.addComponent<CameraShakemanager>();
    auto& b = w->createObject("Second").addComponent<CameraShakemanager>();
    EXPECT_EQ(CameraShakemanager::instance.get(), &a);
    w->destroy(first);
    w.step();
    // The second component is still alive but does not take over: the role stays empty until
    // another one is added.
    EXPECT_EQ(CameraShakemanager::instance.get(), nullptr);
    auto& c = w->createObject("Third").addComponent<CameraShakemanager>();
    EXPECT_EQ(CameraShakemanager::instance.get(), &c);
    (void)b;
}
