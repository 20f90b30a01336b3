/*
 * Checks when a click on an engine::Button takes effect and what runs when it does. The
 * table-driven test builds a fresh rig for each row, applies the row's change, then compares
 * click(), the listener count and isInteractable(). Two single tests cover the order of handlers
 * and a handler that hides the button during its own click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// A button inside a panel inside a screen root, with a counting listener.
struct ButtonRig {
    // Declared first because the objects below are made in this world, and members are initialised
    // in declaration order.
    World w;
    engine::SceneObject& screen = uiObject(w.engine(), "screen", UiLayout::stretched());
    engine::SceneObject& panel = uiObject(w.engine(), "panel", UiLayout::stretched(), &screen);
    engine::SceneObject& object = uiObject(w.engine(), "button", UiLayout{}, &panel);
    engine::Button& button = object.addComponent<engine::Button>();
    int clicks = 0;

    // The listener keeps this rig's address, so a rig must stay where it was built.
    ButtonRig() { button.onClick.addListener([this] { ++clicks; }); }
};

struct ClickCase {
    const char* name;
    std::function<void(ButtonRig&)> change;
    bool acts;
};

const ClickCase kClicks[] = {
    {"Plain", [](ButtonRig&) {}, true},
    {"NotInteractable", [](ButtonRig& r) { r.button.interactable = false; }, false},
    {"ComponentDisabled", [](ButtonRig& r) { r.button.setEnabled(false); }, false},
    {"ObjectInactive", [](ButtonRig& r) { r.object.setActive(false); }, false},
    {"GrandparentInactive", [](ButtonRig& r) { r.screen.setActive(false); }, false},
    {"GroupOnTheGrandparentNotInteractable",
     [](ButtonRig& r) { r.screen.addComponent<engine::CanvasGroup>().interactable = false; }, false},
    {"GroupOnItsOwnObjectNotInteractable",
     [](ButtonRig& r) { r.object.addComponent<engine::CanvasGroup>().interactable = false; }, false},
    {"OneOfTwoNestedGroupsNotInteractable",
     [](ButtonRig& r) {
         // Only the outer group refuses; the inner one keeps its defaults. The expected false
         // shows that a nearer group does not override a farther one.
         r.screen.addComponent<engine::CanvasGroup>().interactable = false;
         r.panel.addComponent<engine::CanvasGroup>();
     },
     false},
    {"DisabledGroupHasNoSay",
     [](ButtonRig& r) {
         auto& g = r.panel.addComponent<engine::CanvasGroup>();
         g.interactable = false;
         g.setEnabled(false);
     },
     true},
    {"InvisibleGroupStillInteractable", [](ButtonRig& r) { r.panel.addComponent<engine::CanvasGroup>().setAlpha(0); }, true},
    {"ReactivatedAfterBeingHidden",
     [](ButtonRig& r) {
         r.panel.setActive(false);
         r.panel.setActive(true);
     },
     true},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class UiButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(UiButtonClick, ActsOnlyWhenEveryLayerAllowsIt) {
    const ClickCase& c = GetParam();
    ButtonRig r;
    c.change(r);
    // The three answers must agree: a refused click returns false, leaves the counter at 0 and
    // matches isInteractable().
    EXPECT_EQ(c.acts, r.button.click());
    EXPECT_EQ(c.acts ? 1 : 0, r.clicks);
    EXPECT_EQ(c.acts, r.button.isInteractable());
}

INSTANTIATE_TEST_SUITE_P(Cases, UiButtonClick, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiButton, RunsBoundCallsThenListenersOncePerClick) {
    ButtonRig r;
    std::vector<std::string> calls;
    r.button.onClick.addBoundCall({[&] { calls.push_back("bound"); }, "screen.Panel.Open"});
    r.button.onClick.addListener([&] { calls.push_back("listener"); });
    ASSERT_TRUE(r.button.click());
    EXPECT_EQ((std::vector<std::string>{"bound", "listener"}), calls);
    EXPECT_EQ(1, r.clicks);
}

TEST(UiButton, AHandlerThatHidesItsOwnPanelDoesNotStopTheOtherListeners) {
    ButtonRig r;
    // The listeners were added in the order counter, hider, after. The last must still run
    // although the panel is inactive by then; the second click is refused, so clicks stays at 1.
    r.button.onClick.addListener([&] { r.panel.setActive(false); });
    int after = 0;
    r.button.onClick.addListener([&] { ++after; });
    EXPECT_TRUE(r.button.click());
    EXPECT_EQ(1, after);
    EXPECT_FALSE(r.button.click()) << "hidden now";
    EXPECT_EQ(1, r.clicks);
}

}  // namespace
