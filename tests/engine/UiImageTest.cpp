/*
 * Checks the engine::Image component: the range of its fill amount, the sprite name and label it
 * offers for display, and the warning logged for an image whose object has no RectTransform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "engine/ui/Image.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct FillCase {
    float given;
    float expected;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Infinities go to the nearer end of the range and NaN goes to 0. For -0.0f either sign of zero
// passes, since EXPECT_FLOAT_EQ treats them as equal.
const FillCase kFills[] = {
    {0.3f, 0.3f}, {0, 0}, {1, 1}, {-0.25f, 0}, {1.5f, 1}, {kNaN, 0}, {kInf, 1}, {-kInf, 0}, {-0.0f, 0},
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << "fill " << c.given; }

class UiImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(UiImageFill, StaysWithinZeroToOne) {
    World w;
    auto& image = uiObject(w.engine(), "throttle", UiLayout{}).addComponent<engine::Image>();
    // Starts from 0.6, a value no row expects, so a setter that ignored bad input instead of
    // correcting it would fail.
    image.setFillAmount(0.6f);
    image.setFillAmount(GetParam().given);
    EXPECT_FLOAT_EQ(GetParam().expected, image.fillAmount());
}

INSTANTIATE_TEST_SUITE_P(Values, UiImageFill, ::testing::ValuesIn(kFills));

TEST(UiImage, NamesItsSpriteForTheFrontEnd) {
    World w;
    auto& image = uiObject(w.engine(), "music button", UiLayout{}).addComponent<engine::Image>();
    EXPECT_EQ("", image.spriteName());
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->setName("musicOn");
    image.sprite = sprite;
    EXPECT_EQ("musicOn", image.spriteName());
    EXPECT_EQ("musicOn", sprite->displayLabel()) << "no label: the name is shown";
    sprite->label = "Music";
    EXPECT_EQ("Music", sprite->displayLabel());
}

TEST(UiImage, WarnsOnWakeWhenItHasNoPlaceOnTheScreen) {
    World w;
    w->createObject("floating").addComponent<engine::Image>();
    uiObject(w.engine(), "placed", UiLayout{}).addComponent<engine::Image>();
    // Both images are awake by now, and a count of 1 shows that the placed one logged nothing.
    EXPECT_EQ(1u, w->log().count("has no RectTransform"));
    EXPECT_TRUE(w->log().contains("'floating'"));
}

}  // namespace
