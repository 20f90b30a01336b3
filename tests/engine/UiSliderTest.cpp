/*
 * Drives the engine's slider through a small rig and checks the value it holds against the list of
 * values its listener was told. A table of set calls covers clamping, repeats, NaN and reversed or
 * empty ranges. Single tests then cover silent sets, moved ends, the normalized value and the
 * warning on waking. Each rig owns its own world, so no events carry over from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "engine/ui/Slider.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

constexpr float kNaNValue = std::numeric_limits<float>::quiet_NaN();

// A slider with a listener that records every value it is told about.
struct SliderRig {
    // Declared first because the slider's initializer already uses the world, and members are
    // built in order of declaration.
    World w;
    engine::Slider& slider = uiObject(w.engine(), "slider", UiLayout{}).addComponent<engine::Slider>();
    std::vector<float> events;

    // The start value goes in after both limits, so it is clamped against the finished range. The
    // listener is added last and thus hears nothing of the setup. It captures this, so a rig must
    // stay where it was built.
    SliderRig(float lo, float hi, float start) {
        slider.setMinValue(lo);
        slider.setMaxValue(hi);
        slider.setValueWithoutNotify(start);
        slider.onValueChanged.addListener([this](float v) { events.push_back(v); });
    }
};

struct SetCase {
    const char* name;
    float lo, hi, start;
    float set;
    float expected;
    bool raises;
};

// The expected value is the clamped one, and an event is due only if that differs from the start.
// Setting 3 on 0..1 from 0.2 gives 1 and one event; setting 2 on -1..1 from 1 also clamps to 1,
// but nothing moved.
const SetCase kSets[] = {
    {"InsideTheRange", 0, 1, 0.2f, 0.7f, 0.7f, true},
    {"SameValue", 0, 1, 0.7f, 0.7f, 0.7f, false},
    {"AboveTheTopIsTheTop", 0, 1, 0.2f, 3, 1, true},
    {"BelowTheBottomIsTheBottom", -1, 1, 0, -5, -1, true},
    {"AboveTheTopWhileAtTheTopChangesNothing", -1, 1, 1, 2, 1, false},
    {"NaNIsIgnored", 0, 1, 0.4f, kNaNValue, 0.4f, false},
    {"WrongWayRoundRangeStillClamps", 1, 0, 0.5f, 2, 1, true},
    {"WrongWayRoundRangeBottom", 1, 0, 0.5f, -2, 0, true},
    {"EmptyRangeHoldsItsOneValue", 0.5f, 0.5f, 0.5f, 0.9f, 0.5f, false},
};

// GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class UiSliderSetValue : public ::testing::TestWithParam<SetCase> {};

TEST_P(UiSliderSetValue, ClampsAndRaisesOnlyOnARealChange) {
    const SetCase& c = GetParam();
    SliderRig r(c.lo, c.hi, c.start);
    r.slider.setValue(c.set);
    EXPECT_FLOAT_EQ(c.expected, r.slider.value());
    if (c.raises) {
        EXPECT_EQ(std::vector<float>{c.expected}, r.events) << "raised once, with the clamped value";
    } else {
        EXPECT_TRUE(r.events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, UiSliderSetValue, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiSlider, SwitchSliderReportsEachMoveToAnEndOnce) {
    SliderRig r(-1, 1, 0);
    // The second 1.0 repeats the first and 1.2 clamps to 1, so neither is reported; nor is the
    // last -1. Seven calls leave four events.
    for (float v : {0.5f, 1.0f, 1.0f, 1.2f, 0.0f, -1.0f, -1.0f}) r.slider.setValue(v);
    EXPECT_EQ((std::vector<float>{0.5f, 1.0f, 0.0f, -1.0f}), r.events);
}

TEST(UiSlider, SettingWithoutNotifyMovesSilently) {
    SliderRig r(0, 1, 0);
    r.slider.setValueWithoutNotify(0.8f);
    r.slider.setValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(1, r.slider.value());
    EXPECT_TRUE(r.events.empty());
    // The silent 7 was stored as 1, so this set changes nothing.
    r.slider.setValue(1);
    EXPECT_TRUE(r.events.empty()) << "already at 1";
}

TEST(UiSlider, MovingAnEndReclampsTheValueAndReportsTheChange) {
    SliderRig r(0, 1, 0.9f);
    r.slider.setMaxValue(2);
    EXPECT_TRUE(r.events.empty()) << "0.9 is still inside";
    // Pulls 0.9 down to 0.5, which gives the single event expected at the end. The later minimum
    // leaves 0.5 inside 0.5..0.6 and so adds none.
    r.slider.setMaxValue(0.5f);
    EXPECT_FLOAT_EQ(0.5f, r.slider.value());
    r.slider.setMinValue(0.6f);  // now the wrong way round: range 0.5..0.6
    EXPECT_FLOAT_EQ(0.5f, r.slider.lower());
    EXPECT_FLOAT_EQ(0.6f, r.slider.upper());
    EXPECT_FLOAT_EQ(0.5f, r.slider.value());
    EXPECT_EQ(std::vector<float>{0.5f}, r.events);
}

TEST(UiSlider, NormalizedValueSpansTheRange) {
    SliderRig r(-1, 1, 0);
    EXPECT_FLOAT_EQ(0.5f, r.slider.normalizedValue());
    r.slider.setNormalizedValue(1);
    EXPECT_FLOAT_EQ(1, r.slider.value());
    r.slider.setNormalizedValue(-3);
    EXPECT_FLOAT_EQ(-1, r.slider.value());
    // With both ends at 2 the fraction would be 0 divided by 0.
    SliderRig empty(2, 2, 2);
    EXPECT_FLOAT_EQ(0, empty.slider.normalizedValue()) << "an empty range has no fraction, and no NaN";
}

TEST(UiSlider, WarnsOnWakeAboutARangeGivenTheWrongWayRound) {
    World w;
    engine::Slider* slider = nullptr;
    {
        // The whole range is set inside the batch, so the slider wakes with its final ends. 0.5
        // lies between 0.001 and 1 and survives the reversed order.
        engine::AwakeBatch batch(w.engine());
        slider = &uiObject(w.engine(), "volume", UiLayout{}).addComponent<engine::Slider>();
        slider->setMinValue(1);
        slider->setMaxValue(0.001f);
        slider->setValueWithoutNotify(0.5f);
    }
    EXPECT_TRUE(w->log().contains("Slider on 'volume': minValue"));
    EXPECT_FLOAT_EQ(0.5f, slider->value());
}

}  // namespace
