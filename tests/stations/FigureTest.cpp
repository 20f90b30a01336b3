// Fixed poses of passenger figures, and the activity-completed station flag.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animator.h"
#include "railway/StationStopTrigger.h"
#include "stations/ActivityCompletedStation.h"
#include "stations/ManAnimationController.h"
#include "stations/MyAnimationPlayer.h"
#include "support/LogWarnings.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Checks which animator state a figure plays, and how a station's flag reaches its stop trigger.
// The pose tests build a figure in a fresh World, choose a pose and step one frame before they
// read the state name, so everything they set has to be in place before that step. The station
// test runs no frame at all: it switches the object or component off and on and reads the trigger
// straight after.
struct PoseCase {
    int value;
    const char* state;  // "" plays nothing
};

class SeatedPose : public ::testing::TestWithParam<PoseCase> {};

TEST_P(SeatedPose, PlaysItsStateOnTheFirstFrame) {
    const PoseCase& c = GetParam();
    World w;
    engine::SceneObject& figure = w->createObject("Seated");
    auto& animator = figure.addComponent<engine::Animator>();
    auto& player = figure.addComponent<MyAnimationPlayer>();
    player.anim.reset(&animator);
    // The table holds raw numbers, so 7 can be tried as well; for it the expected name is empty,
    // meaning nothing played.
    player.currentAnimation = static_cast<passengerAnimation>(c.value);
    w.step();
    EXPECT_EQ(animator.currentStateName(), c.state);
}

INSTANTIATE_TEST_SUITE_P(Stations, SeatedPose,
                         ::testing::Values(PoseCase{0, "Sit0"}, PoseCase{1, "Hurt"}, PoseCase{2, "ListenMusic"},
                                           PoseCase{3, "Talking"}, PoseCase{7, ""}));

TEST(ManAnimation, PlaysTheStateSpelledAsItsPose) {
    World w;
    engine::SceneObject& figure = w->createObject("Man");
    auto& animator = figure.addComponent<engine::Animator>();
    auto& man = figure.addComponent<ManAnimationController>();
    man.m_animator.reset(&animator);
    man.animationName = ManAnimationController::Animations::TalkingPhone;
    w.step();
    EXPECT_EQ(animator.currentStateName(), "TalkingPhone");
    // Thirty more frames show that the pose holds after the first one.
    w.step(30);
    EXPECT_EQ(animator.currentStateName(), "TalkingPhone");
}

TEST(ManAnimation, WithoutAnAnimatorRaisesNoErrorAndPlaysNothing) {
    World w;
    engine::SceneObject& figure = w->createObject("Man");
    auto& animator = figure.addComponent<engine::Animator>();
    // m_animator stays unset although the object carries an Animator, so the empty name below also
    // shows that the controller does not pick one up by itself.
    figure.addComponent<ManAnimationController>().animationName = ManAnimationController::Animations::Walk;
    const size_t before = warningCount(w->log());
    w.step();
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_EQ(warningCount(w->log()), before);
}

TEST(ActivityStation, CopiesItsFlagIntoTheTriggerEachTimeItIsEnabled) {
    World w;
    auto& trigger = w->createObject("StopTrigger").addComponent<RailroadSystem::StationStopTrigger>();
    engine::SceneObject& station = w->createObject("Station");
    // Switched off before the component is added, so the trigger reference and the flag are both
    // set by the first enabling.
    station.setActive(false);
    auto& activity = station.addComponent<ActivityCompletedStation>();
    activity.StopTrigger.reset(&trigger);
    activity.isActivityCompleted = false;

    // Starts opposite to the station's flag, so the false read below can only come from the copy.
    trigger.IsActivityComplete = true;
    station.setActive(true);
    EXPECT_FALSE(trigger.IsActivityComplete);

    // Set again behind its back: the next enabling clears it again.
    trigger.IsActivityComplete = true;
    activity.setEnabled(false);
    activity.setEnabled(true);
    EXPECT_FALSE(trigger.IsActivityComplete);

    // The trigger is false at this point, so this round shows that true is copied too.
    activity.isActivityCompleted = true;
    activity.setEnabled(false);
    activity.setEnabled(true);
    EXPECT_TRUE(trigger.IsActivityComplete);
}

}  // namespace
