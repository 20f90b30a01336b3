/*
 * Checks which UI elements lie under a screen point and in what order. Each row of the hit table
 * changes a fresh Hud and names the object expected on top, or none. Separate tests cover the full
 * hit list, finding the button that owns a touched picture, and the way the world's input combines
 * this lookup with a flag set from outside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPointer.h"
#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector2;

namespace {

// A full-screen canvas (no picture) holding a 400x200 panel image at the centre
// (440..840 x 260..460) with a 100x50 button in its lower-left corner (440..540 x 260..310).
struct Hud {
    World w;
    // Canvas, panel and button must stay in this order, since each is passed as parent to the next
    // one's creation.
    engine::SceneObject& canvas = uiObject(w.engine(), "canvas", UiLayout::stretched());
    engine::SceneObject& panel = makePanel();
    engine::SceneObject& button = makeButton();

    engine::SceneObject& makePanel() {
        UiLayout l;
        l.size = {400, 200};
        auto& o = uiObject(w.engine(), "panel", l, &canvas);
        o.addComponent<engine::Image>();
        return o;
    }
    engine::SceneObject& makeButton() {
        auto& o = uiObject(w.engine(), "button", UiLayout::at({0, 0}, {100, 50}), &panel);
        o.addComponent<engine::Image>();
        o.addComponent<engine::Button>();
        return o;
    }
    engine::UiPointer& pointer() { return w->service<engine::UiPointer>(); }
    engine::Image& panelImage() { return *panel.component<engine::Image>(); }
};

// This point lies inside both button and panel, so the button's place on top is really tested. The
// next lies in the panel but beyond the button's 540 x 310 corner, and the last lies in the canvas
// alone.
constexpr Vector2 kOnButton{450, 270};
constexpr Vector2 kOnPanelOnly{700, 400};
constexpr Vector2 kOutside{100, 100};

struct HitCase {
    const char* name;
    std::function<void(Hud&)> change;
    Vector2 point;
    const char* topmost;  // nullptr: the point is over no UI
};

const HitCase kHits[] = {
    {"ButtonAbovePanel", [](Hud&) {}, kOnButton, "button"},
    {"PanelAroundTheButton", [](Hud&) {}, kOnPanelOnly, "panel"},
    {"CanvasWithoutAPictureTakesNoTouch", [](Hud&) {}, kOutside, nullptr},
    {"PanelNotARaycastTarget", [](Hud& h) { h.panelImage().raycastTarget = false; }, kOnPanelOnly, nullptr},
    {"ButtonStillHitOverAPanelThatLetsTouchesThrough", [](Hud& h) { h.panelImage().raycastTarget = false; }, kOnButton,
     "button"},
    {"PanelImageDisabled", [](Hud& h) { h.panelImage().setEnabled(false); }, kOnPanelOnly, nullptr},
    {"PanelInactiveHidesItsButtonToo", [](Hud& h) { h.panel.setActive(false); }, kOnButton, nullptr},
    {"ButtonImageOffButTheButtonStillCovers",
     [](Hud& h) { h.button.component<engine::Image>()->raycastTarget = false; }, kOnButton, "button"},
    {"ButtonWithoutAnyTargetLeavesThePanel",
     [](Hud& h) {
         // An enabled Button covers its rect even when its image takes no touches, as the row
         // above shows, so both must be switched off before the panel is reached.
         h.button.component<engine::Image>()->raycastTarget = false;
         h.button.component<engine::Button>()->setEnabled(false);
     },
     kOnButton, "panel"},
    {"CanvasGroupOnTheParentLetsTouchesThrough",
     [](Hud& h) { h.canvas.addComponent<engine::CanvasGroup>().blocksRaycasts = false; }, kOnButton, nullptr},
    {"CanvasGroupOnTheButtonLetsOnlyTheButtonThrough",
     [](Hud& h) { h.button.addComponent<engine::CanvasGroup>().blocksRaycasts = false; }, kOnButton, "panel"},
    {"DisabledCanvasGroupHasNoSay",
     [](Hud& h) {
         auto& g = h.canvas.addComponent<engine::CanvasGroup>();
         g.blocksRaycasts = false;
         g.setEnabled(false);
     },
     kOnButton, "button"},
    {"InvisibleButNotInteractableGroupStillBlocks",
     [](Hud& h) {
         // Neither zero alpha nor a refusal to interact lets touches through; blocksRaycasts, left
         // at its default here, decides that.
         auto& g = h.canvas.addComponent<engine::CanvasGroup>();
         g.setAlpha(0);
         g.interactable = false;
     },
     kOnButton, "button"},
    {"LaterSiblingDrawsAbove",
     [](Hud& h) {
         UiLayout l;
         l.size = {400, 200};
         // The popup has the panel's size and place but is a later child of the canvas. It
         // therefore covers the whole panel subtree, including the button nested more deeply than
         // itself.
         uiObject(h.w.engine(), "popup", l, &h.canvas).addComponent<engine::Image>();
     },
     kOnButton, "popup"},
    {"SliderCountsAsATarget",
     [](Hud& h) {
         h.panelImage().raycastTarget = false;
         // The slider starts at the panel's corner plus (300, 150), so it spans 740..840 x
         // 410..460 and holds the point (750, 420). The panel image is off as a target, leaving
         // the slider as the only candidate.
         uiObject(h.w.engine(), "slider", UiLayout::at({300, 150}, {100, 50}), &h.panel).addComponent<engine::Slider>();
     },
     {750, 420}, "slider"},
    {"TextIsNoTarget",
     [](Hud& h) {
         // With the panel out of the way, a hit could come only from the label stretched over it,
         // so an empty result shows that Text takes no touches.
         h.panelImage().raycastTarget = false;
         uiObject(h.w.engine(), "label", UiLayout::stretched(), &h.panel).addComponent<engine::Text>();
     },
     kOnPanelOnly, nullptr},
    {"ImageWithoutARectTakesNoTouch",
     [](Hud& h) { h.w->createObject("loose", &h.canvas).addComponent<engine::Image>(); }, kOutside, nullptr},
    {"DestroyedPopupNoLongerCovers",
     [](Hud& h) {
         UiLayout l;
         l.size = {400, 200};
         auto& popup = uiObject(h.w.engine(), "popup", l, &h.canvas);
         popup.addComponent<engine::Image>();
         // No frame is run between this call and the raycast, so the popup has to drop out of the
         // hits at once.
         h.w->destroy(popup);
     },
     kOnButton, "button"},
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class UiPointerHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(UiPointerHits, FindTheTopmostTouchTarget) {
    const HitCase& c = GetParam();
    Hud h;
    c.change(h);
    auto hits = h.pointer().raycast(c.point);
    EXPECT_EQ(c.topmost != nullptr, h.pointer().isOver(c.point));
    if (!c.topmost) {
        // The message is evaluated only when the check fails, which is when the list has a front
        // element to name.
        EXPECT_TRUE(hits.empty()) << "first hit: " << hits.front()->name();
        return;
    }
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(c.topmost, hits.front()->name());
}

INSTANTIATE_TEST_SUITE_P(Cases, UiPointerHits, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiPointer, ListsEveryHitTopmostFirst) {
    Hud h;
    auto hits = h.pointer().raycast(kOnButton);
    // The canvas also contains the point but is not listed, having no component that takes
    // touches.
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(&h.button, hits[0]);
    EXPECT_EQ(&h.panel, hits[1]);
}

TEST(UiPointer, ATapOnAButtonsLabelPictureReachesTheButton) {
    Hud h;
    // The icon covers the whole button and is the topmost hit, but has no Button itself.
    // buttonAt() must therefore look from the hit towards its parents.
    auto& icon = uiObject(h.w.engine(), "icon", UiLayout::stretched(), &h.button);
    icon.addComponent<engine::Image>();
    EXPECT_EQ(h.button.component<engine::Button>(), h.pointer().buttonAt(kOnButton));
    EXPECT_EQ(nullptr, h.pointer().buttonAt(kOnPanelOnly)) << "the panel belongs to no button";
    EXPECT_EQ(nullptr, h.pointer().buttonAt(kOutside));
}

TEST(UiPointer, InputAsksItAboutTheCurrentPointerOnceAUiElementHasWoken) {
    World w;
    auto& input = w->input();
    // The pointer is placed before any UI exists: input must answer false without bringing the
    // UiPointer service into being. The image added next creates the service when it wakes, and
    // the unmoved pointer is then inside the 100x100 corner.
    input.setPointer({50, 50, 0}, false);
    EXPECT_FALSE(input.pointerOverUI());
    EXPECT_FALSE(w->hasService<engine::UiPointer>());

    auto& corner = uiObject(w.engine(), "corner", UiLayout::at({0, 0}, {100, 100}));
    corner.addComponent<engine::Image>();
    EXPECT_TRUE(w->hasService<engine::UiPointer>());
    EXPECT_TRUE(input.pointerOverUI());

    input.setPointer({500, 500, 0}, true);
    EXPECT_FALSE(input.pointerOverUI());
    input.setPointerOverUI(true);
    EXPECT_TRUE(input.pointerOverUI()) << "the front end's own flag still counts";
    // The flag has to be cleared, or it would keep the last answer true whatever the corner does.
    input.setPointerOverUI(false);

    input.setPointer({10, 10, 0}, true);
    corner.setActive(false);
    EXPECT_FALSE(input.pointerOverUI()) << "the answer follows the UI as it is now";
}

}  // namespace
