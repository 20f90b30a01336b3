/*
 * Steps a world once and checks that a component added beforehand gets its wake-up and update
 * callbacks in order.
 */
#include <gtest/gtest.h>

#include "support/Recorder.h"
#include "support/World.h"

using namespace testing_support;

TEST(Smoke, ObjectWakesAndUpdates) {
    World w;
    auto journal = std::make_shared<Journal>();
    auto& o = w->createObject("a");
    o.addComponent<Recorder>(journal, "a");
    w.step();
    EXPECT_EQ((Journal{"a.awake", "a.onEnable", "a.start", "a.update", "a.lateUpdate"}), *journal);
}
