/*
 * Checks how the camera director picks the live camera out of those that are active, and which
 * view results. Plain cameras compete by how recently they were activated; virtual cameras compete
 * by priority first and recency second. When the live plain camera shows virtual cameras, the view
 * is taken from the live virtual one. The last test covers how a virtual camera places and aims
 * itself during a step.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "support/World.h"

using namespace testing_support;
using engine::Camera;
using engine::CameraDirector;
using engine::SceneObject;
using engine::VirtualCamera;

namespace {

struct CameraDirectorTest : ::testing::Test {
    World w;
    CameraDirector& director = w->service<CameraDirector>();

    // The active flag is set before the camera is added, so one made with false does not become
    // live on creation.
    SceneObject& camera(const char* name, bool active = true) {
        auto& o = w->createObject(name);
        o.setActive(active);
        o.addComponent<Camera>();
        return o;
    }
    SceneObject& virtualCamera(const char* name, int priority = VirtualCamera::kDefaultPriority) {
        auto& o = w->createObject(name);
        o.addComponent<VirtualCamera>().setPriority(priority);
        return o;
    }
};

// With view, orbit and fixed activated at different times, the live one is the newest activation
// that is still on. Switching fixed off and on moves it from oldest to newest.
TEST_F(CameraDirectorTest, TheMostRecentlyActivatedActiveCameraIsLiveAndDeactivationFallsBack) {
    auto& fixed = camera("fixed");
    auto& orbit = camera("orbit", false);
    auto& view = camera("view", false);
    EXPECT_EQ(director.liveObject(), &fixed);
    orbit.setActive(true);
    view.setActive(true);
    EXPECT_EQ(director.liveObject(), &view);

    orbit.setActive(false);
    EXPECT_EQ(director.liveObject(), &view) << "an older camera going off changes nothing";
    view.setActive(false);
    EXPECT_EQ(director.liveObject(), &fixed) << "back to the newest one still active";
    orbit.setActive(true);
    EXPECT_EQ(director.liveObject(), &orbit);
    fixed.setActive(false);
    fixed.setActive(true);
    EXPECT_EQ(director.liveObject(), &fixed) << "re-activation counts as the newest";

    // Destruction takes effect at the end of a frame, so a step is needed before orbit can take
    // over.
    w->destroy(fixed);
    w.step();
    EXPECT_EQ(director.liveObject(), &orbit);
    // Disabling the component counts like deactivating its object. No camera is left then, so
    // live() is null and view() holds no value.
    orbit.component<Camera>()->setEnabled(false);
    EXPECT_EQ(director.live(), nullptr);
    EXPECT_FALSE(director.view().has_value());
}

TEST_F(CameraDirectorTest, AmongVirtualCamerasPriorityWinsThenRecency) {
    auto& low = virtualCamera("low", 5);
    auto& a = virtualCamera("a");
    auto& b = virtualCamera("b");
    EXPECT_EQ(&director.liveVirtualCamera()->sceneObject(), &b);
    // Both have the default priority, so switching a off and on makes it the newer of the two and
    // it overtakes b.
    a.setActive(false);
    a.setActive(true);
    EXPECT_EQ(&director.liveVirtualCamera()->sceneObject(), &a);
    a.setActive(false);
    b.setActive(false);
    EXPECT_EQ(&director.liveVirtualCamera()->sceneObject(), &low);
}

// The live object and the live camera differ once a virtual camera exists: liveObject() is the
// shot, while liveCamera() is still main, the camera that shows it. The view follows the shot's
// position and field of view until main stops showing virtual cameras.
TEST_F(CameraDirectorTest, TheViewIsTheLiveVirtualCamerasWhenTheCameraShowsThem) {
    auto& main = camera("main");
    main.transform().setPosition({0, 10, 0});
    main.component<Camera>()->setFieldOfView(50);
    ASSERT_EQ(director.view()->source, &main);
    EXPECT_FLOAT_EQ(director.view()->fieldOfView, 50);

    auto& shot = virtualCamera("shot");
    shot.transform().setPosition({5, 1, 0});
    shot.component<VirtualCamera>()->setFieldOfView(30);
    EXPECT_EQ(director.liveObject(), &shot);
    EXPECT_EQ(director.liveCamera(), main.component<Camera>());
    ASSERT_EQ(director.view()->source, &shot);
    EXPECT_FLOAT_EQ(director.view()->position.x, 5);
    EXPECT_FLOAT_EQ(director.view()->fieldOfView, 30);

    main.component<Camera>()->setShowVirtualCameras(false);
    EXPECT_EQ(director.view()->source, &main);
}

TEST_F(CameraDirectorTest, AVirtualCameraFollowsAtItsOffsetAndAimsAtItsTarget) {
    auto& train = w->createObject("train");
    train.transform().setRotation(engine::Quaternion::euler(0, 90, 0));  // facing +x
    auto& target = w->createObject("target");
    target.transform().setPosition({0, 0, 20});
    auto& chase = virtualCamera("chase");
    auto* vc = chase.component<VirtualCamera>();
    vc->setFollow(&train);
    // The train faces +x, so 5 behind it is -5 on x: from (100, 0, 0) the camera ends up at (95,
    // 2, 0).
    vc->setFollowOffset({0, 2, -5});  // behind and above, in the train's frame
    vc->setLookAt(&target);
    train.transform().setPosition({100, 0, 0});
    // Following and aiming happen during the step, so the train's move shows in the camera's pose
    // after it.
    w.step();
    engine::Vector3 p = chase.transform().position();
    EXPECT_NEAR(p.x, 95, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    engine::Vector3 aim = (target.transform().position() - p).normalized();
    engine::Vector3 fwd = chase.transform().forward();
    // A dot product of 1 between unit vectors means that the camera's forward points straight at
    // the target.
    EXPECT_NEAR(engine::Vector3::dot(aim, fwd), 1, 1e-4);
}

}  // namespace
