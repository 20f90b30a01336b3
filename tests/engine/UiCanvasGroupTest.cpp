/*
 * Checks that a CanvasGroup keeps its alpha between 0 and 1, and that alphaAt() multiplies the
 * alphas of the enabled groups on an object and its ancestors.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "engine/ui/CanvasGroup.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct AlphaCase {
    float given, expected;
};

// NaN must become 0. It compares unequal to everything, so a setter that merely tested for below 0
// or above 1 would let it through.
const AlphaCase kAlphas[] = {
    {0.4f, 0.4f}, {0, 0}, {1, 1}, {-1, 0}, {2.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
};

void PrintTo(const AlphaCase& c, std::ostream* os) { *os << "alpha " << c.given; }

class UiCanvasGroupAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(UiCanvasGroupAlpha, StaysWithinZeroToOne) {
    World w;
    auto& g = uiObject(w.engine(), "steering group", UiLayout{}).addComponent<engine::CanvasGroup>();
    g.setAlpha(GetParam().given);
    EXPECT_FLOAT_EQ(GetParam().expected, g.alpha());
    EXPECT_FLOAT_EQ(GetParam().expected, engine::CanvasGroup::alphaAt(g.sceneObject()));
}

INSTANTIATE_TEST_SUITE_P(Values, UiCanvasGroupAlpha, ::testing::ValuesIn(kAlphas));

TEST(UiCanvasGroup, NestedGroupsMultiplyAndDisabledOnesDoNotCount) {
    World w;
    auto& outer = uiObject(w.engine(), "hud", UiLayout::stretched());
    auto& inner = uiObject(w.engine(), "steering", UiLayout::stretched(), &outer);
    auto& leaf = uiObject(w.engine(), "hand", UiLayout{}, &inner);
    outer.addComponent<engine::CanvasGroup>().setAlpha(0.5f);
    auto& innerGroup = inner.addComponent<engine::CanvasGroup>();
    innerGroup.setAlpha(0.4f);
    // The leaf has no group of its own, so it gets 0.5 * 0.4 = 0.2. The outer object sees only its
    // own 0.5, and the leaf returns to 0.5 once the inner group is disabled.
    EXPECT_FLOAT_EQ(0.2f, engine::CanvasGroup::alphaAt(leaf));
    EXPECT_FLOAT_EQ(0.5f, engine::CanvasGroup::alphaAt(outer));
    innerGroup.setEnabled(false);
    EXPECT_FLOAT_EQ(0.5f, engine::CanvasGroup::alphaAt(leaf));
}

}  // namespace
