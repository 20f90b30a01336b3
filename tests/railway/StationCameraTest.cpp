/*
 * Runs the camera changes of a station stop for a left and a right platform and checks which rigs
 * are on and where their child cameras stand. The camera tests build a StopWorld from StopOptions,
 * run the train in, then have the controller switch to the station view and back, so the later
 * checks rest on the earlier steps. A second table gives the rigs too few cameras and expects a
 * warning while the same sequence goes on. The last test skips the run-in and calls the door step
 * directly with a short tutorial table.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "support/StationBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;

namespace {

// Which of the fixture's rigs and anchors a side uses.
struct SideCase {
    const char* name;
    StationDoorDirection side;
    // Pointers to members, because the table is built before there is a StopWorld; the test binds
    // them to its own world with s.*c.front.
    engine::BlendListCamera* StopWorld::*front;
    engine::BlendListCamera* StopWorld::*otherFront;
    engine::BlendListCamera* StopWorld::*stationRig;
    engine::BlendListCamera* StopWorld::*otherStationRig;
    // Children 1 and 2 of the station rig must take the poses of these two objects.
    engine::SceneObject* StopWorld::*center;
    engine::SceneObject* StopWorld::*back;
};

class StationCameras : public ::testing::TestWithParam<SideCase> {};

TEST_P(StationCameras, TheStopAndStationViewsTakeThePlatformSidesRigsAndPlaceTheirCameras) {
    const SideCase& c = GetParam();
    World w;
    StopOptions options;
    options.side = c.side;
    StopWorld s = stopWorld(w.engine(), options);
    engine::BlendListCamera& front = *(s.*c.front);
    engine::BlendListCamera& stationRig = *(s.*c.stationRig);

    s.runIntoStation();
    EXPECT_FALSE(s.fixedCamera->activeSelf()) << "the driving camera is hidden";
    EXPECT_TRUE(front.sceneObject().activeSelf());
    EXPECT_FALSE((s.*c.otherFront)->sceneObject().activeSelf());
    EXPECT_TRUE(samePose(*front.childCamera(0), *s.mainCamera)) << "the front rig starts at the driving view";
    EXPECT_TRUE(s.cinematicCamera->activeSelf());
    EXPECT_EQ(s.board.game->CurrentCam.get(), s.cinematicCamera);

    // Move the cinematic camera so child 0 must follow CurrentCam, not the main camera.
    s.cinematicCamera->transform().setPosition({9, 9, 9});
    s.controller->ActiveStationCamera();
    EXPECT_FALSE(front.sceneObject().activeSelf());
    EXPECT_TRUE(stationRig.sceneObject().activeSelf());
    EXPECT_FALSE((s.*c.otherStationRig)->sceneObject().activeSelf());
    // Child 0 starts from the current view at {9, 9, 9} and the other two stand at the side's
    // anchors, so a full station rig needs three cameras.
    EXPECT_TRUE(samePose(*stationRig.childCamera(0), *s.cinematicCamera));
    EXPECT_TRUE(samePose(*stationRig.childCamera(1), *(s.*c.center)));
    EXPECT_TRUE(samePose(*stationRig.childCamera(2), *(s.*c.back)));

    s.controller->DeactivateCimaticCamera();
    EXPECT_FALSE(stationRig.sceneObject().activeSelf());
    EXPECT_TRUE(s.canvas->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, StationCameras,
    ::testing::Values(SideCase{"Left", StationDoorDirection::Left, &StopWorld::leftFront, &StopWorld::rightFront,
                               &StopWorld::leftCam, &StopWorld::rightCam, &StopWorld::leftCenter, &StopWorld::leftBack},
                      SideCase{"Right", StationDoorDirection::Right, &StopWorld::rightFront, &StopWorld::leftFront,
                               &StopWorld::rightCam, &StopWorld::leftCam, &StopWorld::rightCenter, &StopWorld::rightBack}),
    [](const ::testing::TestParamInfo<SideCase>& i) { return std::string(i.param.name); });

struct ShortRigCase {
    const char* name;
    // The station view places children 0 to 2 and the front view places child 0, so fewer than 3
    // here, or 0 in the next field, leaves a rig short.
    size_t stationCameras;
    size_t frontCameras;
    const char* warnedRig;
};

class StationCameraRigs : public ::testing::TestWithParam<ShortRigCase> {};

TEST_P(StationCameraRigs, ARigShortOfCamerasGetsWhatItHasAndAWarningAndTheStopCarriesOn) {
    const ShortRigCase& c = GetParam();
    World w;
    StopOptions options;
    options.stationRigCameras = c.stationCameras;
    options.frontRigCameras = c.frontCameras;
    StopWorld s = stopWorld(w.engine(), options);

    s.runIntoStation();
    s.controller->ActiveStationCamera();
    // The quotes are part of the search, so a longer object name that merely contains the rig's
    // name does not match.
    EXPECT_TRUE(w->log().contains(std::string("'") + c.warnedRig + "'")) << "the warning names the rig";
    EXPECT_TRUE(s.cinematicCamera->activeSelf());
    // These checks read the left rig, so they rely on the side StopOptions has by default.
    EXPECT_TRUE(s.leftCam->sceneObject().activeSelf());
    // With 0 cameras there is no child to compare. In the case of 2, the missing third camera must
    // not keep the first two from being placed.
    if (c.stationCameras >= 2) {
        EXPECT_TRUE(samePose(*s.leftCam->childCamera(0), *s.cinematicCamera));
        EXPECT_TRUE(samePose(*s.leftCam->childCamera(1), *s.leftCenter)) << "the cameras it has are placed";
    }

    s.controller->DeactivateCimaticCamera();
    EXPECT_FALSE(s.leftCam->sceneObject().activeSelf());
    EXPECT_TRUE(s.canvas->activeSelf()) << "the driving view comes back";
}

INSTANTIATE_TEST_SUITE_P(Rigs, StationCameraRigs,
                         ::testing::Values(ShortRigCase{"StationRigOfTwo", 2, 1, "Station.LeftCam"},
                                           ShortRigCase{"EmptyStationRig", 0, 1, "Station.LeftCam"},
                                           ShortRigCase{"EmptyFrontRig", 3, 0, "LeftFrontView"}),
                         [](const ::testing::TestParamInfo<ShortRigCase>& i) { return std::string(i.param.name); });

TEST(StationCameraRigs, ATutorialTableWithoutTheDoorMessageIsReportedAndTheButtonStillShows) {
    World w;
    StopOptions options;
    // Three messages are too few for the one this step shows, which is "message 8" in the stop
    // sequence tests. The box must then stay hidden, but the button must not depend on it.
    options.tutorialMessages = 3;
    StopWorld s = stopWorld(w.engine(), options);
    s.controller->OpenDoorFunctionality();
    EXPECT_TRUE(w->log().contains("TutorialManager on 'Tutorial'"));
    EXPECT_FALSE(s.board.tutorialBox->activeSelf());
    EXPECT_TRUE(s.openDoorBtn->sceneObject().activeSelf());
}

}  // namespace
