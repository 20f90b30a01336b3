/*
 * Exercises the train's camera views through its two HUD buttons and through ChangeCamera
 * directly. The change button steps through a cycle of five views and the rotate button switches
 * the orbit view on and off. A view change can affect which camera objects are active, which one
 * is current and whether the interior or the exterior shows. The left and back-left views share
 * one view camera that is moved to an anchor, while the chase, orbit and cinematic views have
 * objects of their own. Tests that press buttons spawn the rig first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/RigWorld.h"

using RailroadSystem::Cameras;
using testing_support::RigWorld;

namespace {

// Compares positions only, not rotations, and allows just under 0.0001 on each axis so that
// rounding does not fail the match.
bool samePlace(const engine::SceneObject& a, const engine::SceneObject& b) {
    const engine::Vector3 p = a.transform().position(), q = b.transform().position();
    return std::abs(p.x - q.x) < 1e-4f && std::abs(p.y - q.y) < 1e-4f && std::abs(p.z - q.z) < 1e-4f;
}

}  // namespace

TEST(RigCameras, TheFirstFrameShowsTheChaseViewWithTheExteriorAndHooksTheButtons) {
    RigWorld r;
    r.spawn();
    EXPECT_EQ(r.rig->cameraView.cameraAngle, Cameras::FixedCamera);
    EXPECT_TRUE(r.chase->activeSelf());
    EXPECT_EQ(r.current(), r.chase);
    EXPECT_TRUE(r.exterior->activeSelf());
    EXPECT_FALSE(r.interior->activeSelf());
    // The press succeeding and moving the view on shows that spawning has already connected the
    // button.
    ASSERT_TRUE(r.changeBtn->click());
    EXPECT_EQ(r.rig->cameraView.cameraAngle, Cameras::LeftCamera);
}

TEST(RigCameras, FivePressesOfTheChangeButtonVisitTheCycleAndReturnToTheChaseView) {
    RigWorld r;
    r.spawn();
    std::vector<Cameras> visited;
    // The view is recorded after each press, so the chase view the rig starts in appears only at
    // the end of the list.
    for (int i = 0; i < 5; ++i) {
        r.changeBtn->click();
        visited.push_back(r.rig->cameraView.cameraAngle);
    }
    EXPECT_EQ(visited, (std::vector<Cameras>{Cameras::LeftCamera, Cameras::BackLeftCamera, Cameras::BackRightCamera,
                                             Cameras::TopDownCamera, Cameras::FixedCamera}));
    EXPECT_EQ(r.current(), r.chase);
    EXPECT_TRUE(r.chase->activeSelf());
    EXPECT_FALSE(r.viewCamera->activeSelf()) << "the chase view hides the view camera it replaces";
}

TEST(RigCameras, TheNextViewTableCoversTheCycleItsEntriesAndValuesOutsideIt) {
    // Raw numbers are used so that values without a place in the cycle can be tried too. 2 and 3
    // both lead to the back-left view, while -1, 0 and 6 to 8 lead to the chase view, so one press
    // brings such a value back into the cycle.
    const struct {
        int from;
        Cameras to;
    } cases[] = {
        {0, Cameras::FixedCamera},   {1, Cameras::LeftCamera},    {2, Cameras::BackLeftCamera},
        {3, Cameras::BackLeftCamera}, {4, Cameras::BackRightCamera}, {5, Cameras::TopDownCamera},
        {6, Cameras::FixedCamera},   {7, Cameras::FixedCamera},   {8, Cameras::FixedCamera},
        {-1, Cameras::FixedCamera},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrainManager::nextCameraView(static_cast<Cameras>(c.from)), c.to) << "from " << c.from;
}

TEST(RigCameras, FromTheLeftViewTheChangeButtonOnlyMovesTheViewCameraToTheBackLeftAnchor) {
    RigWorld r;
    r.spawn();
    r.changeBtn->click();
    ASSERT_EQ(r.current(), r.viewCamera);
    ASSERT_TRUE(samePlace(*r.viewCamera, *r.left));
    // Remembered instead of written as literals: this press must change neither, whatever the left
    // view had set.
    const bool chaseShown = r.chase->activeSelf(), exteriorShown = r.exterior->activeSelf();
    r.changeBtn->click();
    EXPECT_TRUE(samePlace(*r.viewCamera, *r.backLeft));
    EXPECT_EQ(r.current(), r.viewCamera);
    EXPECT_TRUE(r.viewCamera->activeSelf());
    EXPECT_EQ(r.chase->activeSelf(), chaseShown);
    EXPECT_EQ(r.exterior->activeSelf(), exteriorShown);
}

TEST(RigCameras, TheRotateButtonTogglesTheOrbitViewAndItsImageAndTwicePressedReturnsToTheChaseView) {
    RigWorld r;
    r.spawn();
    // Turned on by hand, because the chase view starts with the interior off and the check below
    // would otherwise pass without the orbit view hiding anything.
    r.interior->setActive(true);
    r.rotateBtn->click();
    EXPECT_TRUE(r.rig->isCameraRotating());
    EXPECT_EQ(r.current(), r.orbit);
    EXPECT_TRUE(r.orbit->activeSelf());
    EXPECT_FALSE(r.chase->activeSelf());
    EXPECT_EQ(r.rotationImage->sprite, r.offSprite);
    EXPECT_FALSE(r.interior->activeSelf());
    EXPECT_TRUE(r.exterior->activeSelf());

    r.rotateBtn->click();
    EXPECT_FALSE(r.rig->isCameraRotating());
    EXPECT_EQ(r.rig->cameraView.cameraAngle, Cameras::FixedCamera);
    EXPECT_EQ(r.current(), r.chase);
    EXPECT_FALSE(r.orbit->activeSelf());
    EXPECT_EQ(r.rotationImage->sprite, r.onSprite);
}

TEST(RigCameras, TheChangeButtonInTheOrbitViewGoesToTheChaseViewAndClearsTheRotationFlag) {
    RigWorld r;
    r.spawn();
    r.rotateBtn->click();
    ASSERT_TRUE(r.rig->isCameraRotating());
    r.changeBtn->click();
    EXPECT_EQ(r.rig->cameraView.cameraAngle, Cameras::FixedCamera);
    EXPECT_FALSE(r.rig->isCameraRotating());
    EXPECT_EQ(r.rotationImage->sprite, r.onSprite);
    EXPECT_EQ(r.current(), r.chase);
}

TEST(RigCameras, ACameraButtonPressedWhileTheTutorialBoxIsUpClosesItAndResumesTime) {
    RigWorld r;
    r.spawn();
    for (engine::Button* button : {r.changeBtn, r.rotateBtn}) {
        // Box and time scale are set again for each button, since the press before has closed the
        // one and restored the other.
        r.tutorial->tutorialContainer->setActive(true);
        r.w->time().setTimeScale(0.0001f);
        button->click();
        EXPECT_FALSE(r.tutorial->tutorialContainer->activeSelf()) << button->sceneObject().name();
        EXPECT_FLOAT_EQ(r.w->time().timeScale(), 1.0f) << button->sceneObject().name();
    }
    EXPECT_EQ(r.w->log().count("rotational cameraaaa"), 2u);
}

TEST(RigCameras, TheCinematicViewShowsTheCinematicRigAndKeepsTheCurrentCamera) {
    RigWorld r;
    r.spawn();
    r.interior->setActive(true);
    // None of the next-view results above is this view, so it is set directly and applied with
    // ChangeCamera.
    r.rig->cameraView.cameraAngle = Cameras::Cinematic;
    r.rig->ChangeCamera();
    EXPECT_TRUE(r.cinematic->activeSelf());
    EXPECT_FALSE(r.chase->activeSelf());
    // In this view the current camera is therefore an inactive object, and code that uses it must
    // not assume that it is showing.
    EXPECT_EQ(r.current(), r.chase) << "the cinematic rig is not the current camera";
    EXPECT_TRUE(r.exterior->activeSelf());
    EXPECT_FALSE(r.interior->activeSelf());
}

TEST(RigCameras, AViewNumberOutsideTheTableChangesNothingAndIsReported) {
    RigWorld r;
    r.spawn();
    r.rig->cameraView.cameraAngle = static_cast<Cameras>(42);
    r.rig->ChangeCamera();
    EXPECT_EQ(r.current(), r.chase);
    EXPECT_TRUE(r.chase->activeSelf());
    EXPECT_EQ(r.w->log().count("TrainManager on 'Train' has camera view 42"), 1u);
    r.changeBtn->click();
    EXPECT_EQ(r.rig->cameraView.cameraAngle, Cameras::FixedCamera) << "the button recovers a bad view number";
}

TEST(RigCameras, AMissingAnchorEndsTheViewChangeWithAWarningAndLeavesTheCameraInPlace) {
    RigWorld r;
    // The anchor is removed before spawning, so the first frame already runs without it; the log
    // still holds just one warning after the press that needs it.
    r.rig->cameraView.leftCamPos.reset();
    r.spawn();
    r.changeBtn->click();
    EXPECT_EQ(r.w->log().count("cameraView.leftCamPos is missing"), 1u);
    EXPECT_FALSE(r.viewCamera->activeSelf());
}
