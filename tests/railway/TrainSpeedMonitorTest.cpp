/*
 * Checks the speed display: how a speed becomes text, which locomotive it reads, when in the frame
 * it reads it, and what it does with none. The text function is tested directly, while the other
 * tests step a world and compare the display's text component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "railway/TrainSpeedMonitor.h"
#include "support/LocomotiveBuilders.h"
#include "support/LocomotiveDoubles.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::SpeedUnits;
using RailroadSystem::TrainSpeedMonitor;

namespace {

struct TextCase {
    float speed;
    SpeedUnits unit;
    const char* text;
};

TEST(TrainSpeedMonitor, SpeedsAreShownAsWholeNumbersWithTheirUnit) {
    // Halves round away from zero (35.5 to 36, -35.5 to -36), and -0.3 becomes 0 without a minus
    // sign. Not-a-number reads as 0, and a huge speed is capped at 1000000000. The number is only
    // labelled, not converted: 22.37 shows as 22 MPH.
    const TextCase cases[] = {
        {36, SpeedUnits::kph, "36 KPH"},       {35.5f, SpeedUnits::kph, "36 KPH"},
        {35.49f, SpeedUnits::kph, "35 KPH"},   {-35.5f, SpeedUnits::kph, "-36 KPH"},
        {-0.3f, SpeedUnits::kph, "0 KPH"},     {22.37f, SpeedUnits::mph, "22 MPH"},
        {std::numeric_limits<float>::quiet_NaN(), SpeedUnits::kph, "0 KPH"},
        {1e30f, SpeedUnits::mph, "1000000000 MPH"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(TrainSpeedMonitor::SpeedText(c.speed, c.unit), c.text) << c.speed;
}

TEST(TrainSpeedMonitor, ShowsTheLocomotiveItSitsOnInItsSpeedUnit) {
    for (SpeedUnits unit : {SpeedUnits::kph, SpeedUnits::mph}) {
        World w;
        engine::SceneObject& train = w->createObject("Train");
        auto& locomotive = train.addComponent<LocomotiveDouble>();
        locomotive.kph = 36;
        locomotive.speedUnit = unit;
        // As a child of the train, the display finds the locomotive without being given one; 36
        // km/h is about 22.37 mph, hence 22.
        engine::SceneObject& display = w->createObject("Display", &train);
        auto& text = display.addComponent<engine::Text>();
        display.addComponent<TrainSpeedMonitor>();
        w.step();
        EXPECT_EQ(text.text, unit == SpeedUnits::kph ? "36 KPH" : "22 MPH");
    }
}

TEST(TrainSpeedMonitor, ReadsTheSpeedOfTheSameFrameAfterTheLocomotiveMoved) {
    World w;
    // Created before the train: only the update order can put it after the locomotive.
    engine::SceneObject& display = w->createObject("Display");
    auto& text = display.addComponent<engine::Text>();
    auto& monitor = display.addComponent<TrainSpeedMonitor>();
    DrivenTrain t = drivenTrain(w.engine());
    t.activate();
    monitor.Locomotive(t.locomotive);
    t.drive(1);
    // At 60 frames a second a rate of 600 adds 10 each frame. Reading before the locomotive moved
    // would lag one frame behind, showing 0 first and 20 after the third step.
    t.locomotive->AccelerationRate(600);
    w.step();
    EXPECT_EQ(text.text, "10 KPH");
    w.step(2);
    EXPECT_EQ(text.text, "30 KPH");
}

TEST(TrainSpeedMonitor, WarnsWhenItHasNothingToReadAndWritesNothing) {
    World w;
    engine::SceneObject& display = w->createObject("Display");
    auto& text = display.addComponent<engine::Text>();
    // A placeholder that the monitor must leave alone, so a write would show.
    text.text = "--";
    display.addComponent<TrainSpeedMonitor>();
    w.step(2);
    EXPECT_TRUE(w->log().contains("TrainSpeedMonitor on 'Display': no locomotive to read"));
    EXPECT_EQ(text.text, "--");
}

}  // namespace
