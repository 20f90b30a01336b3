/*
 * Checks that a toggle tells its listener of real changes alone and keeps its check mark enabled
 * exactly while it is on. The rig wires a toggle to a mark and a recording listener. The tests
 * then change the state by code, silently, by click and by waking, and compare state, mark and
 * events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// A toggle with a check-mark image and a listener recording every state it reports.
struct ToggleRig {
    World w;
    // The order of these members matters: the mark is made a child of the object, and makeToggle()
    // uses both.
    engine::SceneObject& object = uiObject(w.engine(), "ads toggle", UiLayout{});
    engine::Image& mark = uiObject(w.engine(), "check", UiLayout{}, &object).addComponent<engine::Image>();
    engine::Toggle& toggle = makeToggle();
    std::vector<bool> events;

    // Runs before events is constructed, so the listener may be added here but must not fire until
    // the rig is complete.
    engine::Toggle& makeToggle() {
        auto& t = object.addComponent<engine::Toggle>();
        t.graphic = mark;
        t.onValueChanged.addListener([this](bool on) { events.push_back(on); });
        return t;
    }
};

TEST(UiToggle, ReportsOnlyRealChangesAndShowsItsMarkExactlyWhileOn) {
    ToggleRig r;
    r.toggle.setIsOn(false);
    EXPECT_TRUE(r.events.empty()) << "already off";
    r.toggle.setIsOn(true);
    EXPECT_TRUE(r.mark.enabled());
    r.toggle.setIsOn(true);
    r.toggle.setIsOn(false);
    EXPECT_FALSE(r.mark.enabled());
    EXPECT_EQ((std::vector<bool>{true, false}), r.events);
}

TEST(UiToggle, SettingWithoutNotifyStillMovesTheMark) {
    ToggleRig r;
    r.toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(r.toggle.isOn());
    EXPECT_TRUE(r.mark.enabled());
    EXPECT_TRUE(r.events.empty());
}

TEST(UiToggle, ATapFlipsItOnlyWhileInteractable) {
    ToggleRig r;
    EXPECT_TRUE(r.toggle.click());
    EXPECT_TRUE(r.toggle.isOn());
    // The group sits on the toggle's own object. It makes click() return false and leave the state
    // alone, while setIsOn() still works.
    r.object.addComponent<engine::CanvasGroup>().interactable = false;
    EXPECT_FALSE(r.toggle.click());
    EXPECT_TRUE(r.toggle.isOn());
    r.toggle.setIsOn(false);  // code may still set it
    EXPECT_EQ((std::vector<bool>{true, false}), r.events);
}

TEST(UiToggle, MarkFollowsAStateLoadedBeforeWaking) {
    World w;
    engine::Image* mark = nullptr;
    engine::Toggle* toggle = nullptr;
    {
        engine::AwakeBatch batch(w.engine());
        auto& o = uiObject(w.engine(), "toggle", UiLayout{});
        mark = &uiObject(w.engine(), "check", UiLayout{}, &o).addComponent<engine::Image>();
        toggle = &o.addComponent<engine::Toggle>();
        // Wired before the batch ends, so the mark is already known when the toggle wakes and can
        // be disabled without any set call.
        toggle->graphic = *mark;
    }
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled()) << "an off toggle hides the mark it was authored with";
}

}  // namespace
