/*
 * Checks how DirtController fades dirt and shine on a train's materials, gradually or at once.
 * Each test builds its own Train, starts a transition on the controller, advances the world by
 * whole frames and compares the materials with the look expected at that moment. Gradual changes
 * take the listed materials in turn, with the given duration spent on each one, so the second
 * material's times are offset by one full duration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/World.h"
#include "systems/DirtController.h"

using namespace testing_support;

namespace {

std::shared_ptr<engine::Material> dirtCapable(const char* name) {
    auto m = std::make_shared<engine::Material>(name);
    m->declareFloat(DirtController::kDirtAmount, 0);
    m->declareFloat(DirtController::kShine, DirtController::kCleanShine);
    return m;
}

// Two dirt-capable body materials with a plain one between them.
struct Train {
    World w;
    std::shared_ptr<engine::Material> first = dirtCapable("Body");
    std::shared_ptr<engine::Material> plain = std::make_shared<engine::Material>("Glass");
    std::shared_ptr<engine::Material> second = dirtCapable("Roof");
    DirtController* dirt = nullptr;
    double origin = 0;

    Train() {
        plain->declareFloat(DirtController::kShine, 0.3f);
        dirt = &w->createObject("Rig").addComponent<DirtController>();
        dirt->materials = {first, plain, second};
        w.step();
        // Taken after the first frame, so the times given to runTo count from here and not from
        // the world's creation.
        origin = w->time().time();
    }
    void runTo(double seconds) {
        while (w->time().time() - origin < seconds) w.step();
    }
};

void expectLook(const engine::Material& m, float dirt, const char* when) {
    EXPECT_NEAR(dirt * DirtController::kDirtyAmount, m.getFloat(DirtController::kDirtAmount), 0.01f) << m.name() << " " << when;
    EXPECT_NEAR((1 - dirt) * DirtController::kCleanShine, m.getFloat(DirtController::kShine), 0.01f) << m.name() << " " << when;
}

}  // namespace

TEST(Dirt, ADirtZoneDirtiesTheMaterialsOneAfterAnotherSkippingThoseWithoutDirt) {
    Train t;
    t.dirt->StartDirtAmountTransition(3);
    t.runTo(1.5);
    expectLook(*t.first, 0.5f, "half way through the first");
    expectLook(*t.second, 0, "before its turn");
    // The extra 0.05 s is three frames, so the 3 s fade has surely ended despite whole-frame
    // steps.
    t.runTo(3.05);
    expectLook(*t.first, 1, "after 3 s");
    t.runTo(4.5);
    expectLook(*t.second, 0.5f, "half way through the second");
    t.runTo(6.05);
    expectLook(*t.second, 1, "after 6 s");
    EXPECT_FLOAT_EQ(0.3f, t.plain->getFloat(DirtController::kShine)) << "no dirt property: skipped";
    EXPECT_FALSE(t.plain->hasProperty(DirtController::kDirtAmount));
}

TEST(Dirt, GradualCleaningStartsEachMaterialFromFullyDirty) {
    Train t;
    t.dirt->CleanTrain(2);  // the train is clean, yet each material starts dirty
    // One frame is 1/60 s of a 2 s fade, under 0.01 of the way, so the material still reads as
    // fully dirty.
    t.w.step();
    expectLook(*t.first, 1, "at its start");
    t.runTo(1);
    expectLook(*t.first, 0.5f, "half way");
    expectLook(*t.second, 0, "untouched before its turn");
    t.runTo(2.05);
    expectLook(*t.first, 0, "done");
    t.runTo(3);
    expectLook(*t.second, 0.5f, "half way");
    t.runTo(4.05);
    expectLook(*t.second, 0, "done");
}

TEST(Dirt, CleaningAtOnceSetsEveryMaterialEvenOnesWithoutDirt) {
    Train t;
    t.dirt->StartDirtAmountTransition(0.5f);
    // Two turns of 0.5 s plus a margin; the plain material takes no turn.
    t.runTo(1.1);
    expectLook(*t.second, 1, "dirty");
    t.dirt->CleanTrainImidate();
    expectLook(*t.first, 0, "clean");
    expectLook(*t.second, 0, "clean");
    EXPECT_FLOAT_EQ(DirtController::kCleanShine, t.plain->getFloat(DirtController::kShine));
    EXPECT_FLOAT_EQ(0, t.plain->getFloat(DirtController::kDirtAmount));
}

TEST(Dirt, ADurationOfZeroOrLessChangesTheLookAtOnce) {
    for (float duration : {0.0f, -2.0f}) {
        Train t;
        // No frame is stepped before the checks, so the change has to happen inside the call
        // itself.
        t.dirt->StartDirtAmountTransition(duration);
        expectLook(*t.first, 1, "dirtied at once");
        expectLook(*t.second, 1, "dirtied at once");
        t.dirt->CleanTrain(duration);
        expectLook(*t.first, 0, "cleaned at once");
        expectLook(*t.second, 0, "cleaned at once");
    }
}

TEST(Dirt, TheRoutinesCountScaledTimeAndSurviveTheListBeingEmptied) {
    Train t;
    t.dirt->StartDirtAmountTransition(2);
    t.runTo(1);
    t.w->time().setTimeScale(0);
    // Counts frames, not game time; runTo would never return while the clock is stopped.
    t.w.run(10);
    expectLook(*t.first, 0.5f, "paused");
    t.w->time().setTimeScale(1);
    t.dirt->materials.clear();
    // Longer than the 1 s left for the first material plus 2 s for the second, so a second turn
    // would show.
    t.w.run(5);
    expectLook(*t.first, 1, "the material in hand finishes");
    expectLook(*t.second, 0, "no longer listed");
}
