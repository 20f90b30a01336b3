/*
 * Checks a camera rig that shows its child cameras one after another, each for a set time, and how
 * that choice reaches the camera director. The fixture builds the rig while it is inactive, so the
 * sequence begins at the moment a test activates it. Tests then advance the world and compare the
 * child the rig reports with the object the director holds live.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/render/BlendListCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "support/World.h"

using namespace testing_support;
using engine::BlendListCamera;
using engine::SceneObject;

namespace {

// A rig of three child cameras held 1, 2 and 0.5 s, next to an ordinary camera.
struct CameraBlendListTest : ::testing::Test {
    // Declared first because the members below are initialised from it.
    World w;
    engine::CameraDirector& director = w->service<engine::CameraDirector>();
    SceneObject& driving = w->createObject("driving");
    SceneObject& rig = w->createObject("rig");
    BlendListCamera* blend = nullptr;
    std::vector<SceneObject*> shots;

    CameraBlendListTest() {
        driving.addComponent<engine::VirtualCamera>();
        rig.setActive(false);
        blend = &rig.addComponent<BlendListCamera>();
        blend->setHolds({1, 2, 0.5f});
        // Children are added in index order, so shots[i] is the child that liveChildIndex()
        // reports as i.
        for (const char* n : {"front", "side", "back"}) {
            auto& c = w->createObject(n, &rig);
            c.addComponent<engine::VirtualCamera>();
            shots.push_back(&c);
        }
    }
    // Which child is shown after each of the given moments (seconds since activation).
    std::vector<int> timeline(std::vector<double> moments) {
        std::vector<int> out;
        double now = 0;
        for (double t : moments) {
            // Moments count from activation, so just the difference is run; they have to be given
            // in ascending order.
            w.run(t - now);
            now = t;
            out.push_back(blend->liveChildIndex());
            int active = 0;
            for (auto* s : shots) active += s->activeSelf() ? 1 : 0;
            EXPECT_EQ(active, 1) << "one child camera at a time, at " << t;
            EXPECT_EQ(director.liveObject(), blend->liveChild()) << "at " << t;
        }
        return out;
    }
};

TEST_F(CameraBlendListTest, ActivationShowsTheChildrenInTurnForTheirHoldsAndStaysOnTheLast) {
    rig.setActive(true);
    EXPECT_EQ(blend->liveChildIndex(), 0);
    EXPECT_EQ(timeline({0.95, 1.05, 2.95, 3.05, 3.45, 3.55, 20}), (std::vector<int>{0, 1, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(blend->isFinished());
}

// One cycle lasts 3.5 s, so 3.55 s is back on child 0, whose second turn ends at 4.5 s: 4.45 still
// gives 0 and 4.6 gives 1.
TEST_F(CameraBlendListTest, ALoopingRigStartsOverAfterTheLastHold) {
    blend->setLoop(true);
    rig.setActive(true);
    EXPECT_EQ(timeline({3.45, 3.55, 4.45, 4.6}), (std::vector<int>{2, 0, 0, 1}));
    EXPECT_FALSE(blend->isFinished());
}

// A 0.11 s hold is 6.6 frames here. Rounding each one up to 7 frames would give 56 cuts in 396
// frames, so the time left over at a cut has to carry into the next hold.
TEST_F(CameraBlendListTest, CutsStayOnTimeOverManyCyclesWhenHoldsAreNotWholeFrames) {
    blend->setLoop(true);
    blend->setHolds({0.11f, 0.11f, 0.11f});
    rig.setActive(true);
    int cuts = 0;
    int shown = blend->liveChildIndex();
    for (int frame = 0; frame < 396; ++frame) {  // 6.6 s: sixty holds
        w.step();
        if (blend->liveChildIndex() != shown) ++cuts;
        shown = blend->liveChildIndex();
    }
    EXPECT_NEAR(cuts, 60, 1);
}

// At half speed 1.9 s of running is 0.95 s of game time, just short of the first cut; 0.2 s more
// makes 1.05 s.
TEST_F(CameraBlendListTest, HoldsCountGameTime) {
    rig.setActive(true);
    w->time().setTimeScale(0.5f);
    w.run(1.9);
    EXPECT_EQ(blend->liveChildIndex(), 0);
    w.run(0.2);
    EXPECT_EQ(blend->liveChildIndex(), 1);
}

TEST_F(CameraBlendListTest, DeactivatingTheRigFallsBackAndReactivatingStartsFromTheFirstCamera) {
    rig.setActive(true);
    w.run(1.5);
    ASSERT_EQ(blend->liveChildIndex(), 1);
    rig.setActive(false);
    EXPECT_EQ(director.liveObject(), &driving);
    rig.setActive(true);
    EXPECT_EQ(blend->liveChildIndex(), 0);
    EXPECT_EQ(director.liveObject(), shots[0]);
    EXPECT_FALSE(shots[1]->activeSelf());
}

// The rig can be a live camera in its own right, as the childless case below shows, so re-enabling
// it must still leave the first child ahead of it.
TEST_F(CameraBlendListTest, ReEnablingTheComponentMakesTheFirstChildLiveEvenIfItWasStillActive) {
    rig.setActive(true);
    blend->setEnabled(false);
    blend->setEnabled(true);
    EXPECT_EQ(director.liveObject(), shots[0]) << "not the rig itself";
}

TEST_F(CameraBlendListTest, ARigWithoutChildrenIsItselfTheLiveCamera) {
    auto& empty = w->createObject("empty");
    auto& b = empty.addComponent<BlendListCamera>();
    w.run(5);
    EXPECT_EQ(b.liveChildIndex(), -1);
    EXPECT_EQ(b.liveChild(), nullptr);
    EXPECT_EQ(director.liveObject(), &empty);
}

}  // namespace
