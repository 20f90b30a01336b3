// The reduced bootstrap: one template loaded behind the overlay, then shown.
#include <gtest/gtest.h>

#include "GameplayWorld.h"

namespace {

TEST(CutSceneController, ShowsItsTemplateAndLiftsTheOverlayOnlyOnceTheTemplateIsThere) {
    core_testing::GameplayWorld w;
    ASSERT_TRUE(w->scenes().loadScene("CutScene"));
    engine::SceneObject& overlay = w.object("fakeLoading");
    // The loader's initialisation and the instantiation each complete on a later frame.
    w.world.step(2);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_EQ(w->findObject("IndianEnvironment"), nullptr);
    ASSERT_TRUE(w.runUntil([&] { return !overlay.activeSelf(); }, 2));
    engine::SceneObject* shown = w->findObject("IndianEnvironment");
    ASSERT_NE(shown, nullptr) << "the template is active once the overlay is gone";
}

}  // namespace
