/*
 * Checks where RectTransforms end up on the 1280x720 reference screen and which points they
 * contain. A table covers anchors, pivots, offsets and parents by comparing corners and size. The
 * remaining tests cover reversed anchors, rotation, inherited turn and scale, the half-open edges
 * and an element scaled to zero width. Expected numbers are screen coordinates with the origin at
 * the lower left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "support/UiBuilder.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector2;

namespace {

struct LayoutCase {
    const char* name;
    std::optional<UiLayout> parent;
    // When set, the child must be laid out in the nearest ancestor that does have a rect, not in
    // the whole screen.
    bool plainObjectBetween;  // an object without a RectTransform between child and parent
    UiLayout child;
    Vector2 lowerLeft, upperRight;  // expected screen corners of the child
};

// Leaves anchors and pivot at the UiLayout defaults, which put the pivot at the centre of the
// parent. A 200x100 rect on the screen thus starts at 640 - 100 = 540 and 360 - 50 = 310.
UiLayout centred(Vector2 size, Vector2 position = {}) {
    UiLayout l;
    l.size = size;
    l.position = position;
    return l;
}

UiLayout make(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    UiLayout l;
    l.anchorMin = anchorMin;
    l.anchorMax = anchorMax;
    l.pivot = pivot;
    l.position = position;
    l.size = size;
    return l;
}

// The size is added to the span between the anchors. With margins, 1280 - 40 = 1240 wide about the
// centre gives 20..1260. For the upper-right pin, the pivot lands at (1280 - 10, 720 - 10) =
// (1270, 710) and the rect extends 100x40 down and left from it. Reversed anchors count as a span
// of zero placed at anchorMin: x is 1280 plus or minus 15. A negative width becomes 0, so both
// corners share x = 640.
const LayoutCase kLayouts[] = {
    {"CentredOnTheScreen", std::nullopt, false, centred({200, 100}), {540, 310}, {740, 410}},
    {"OffsetFromTheCentre", std::nullopt, false, centred({200, 100}, {-100, 50}), {440, 360}, {640, 460}},
    {"PinnedToTheLowerLeftCorner", std::nullopt, false, UiLayout::at({10, 20}, {50, 50}), {10, 20}, {60, 70}},
    {"PinnedToTheUpperRightByItsUpperRightCorner", std::nullopt, false,
     make({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}), {1170, 670}, {1270, 710}},
    {"StretchedOverTheScreen", std::nullopt, false, UiLayout::stretched(), {0, 0}, {1280, 720}},
    {"StretchedWithMargins", std::nullopt, false, make({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -20}), {20, 10}, {1260, 710}},
    {"StretchedAlongTheBottomEdgeOnly", std::nullopt, false, make({0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}), {0, 5},
     {1280, 65}},
    {"InTheUpperRightOfAParentPlacedByItsCorner", UiLayout::at({100, 100}, {400, 200}), false,
     make({1, 1}, {1, 1}, {1, 1}, {}, {50, 50}), {450, 250}, {500, 300}},
    {"LeftHalfOfACentredParent", centred({400, 200}), false, make({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}), {440, 260},
     {640, 460}},
    {"ParentFoundPastAnObjectWithoutARect", centred({400, 200}), true, make({0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}),
     {450, 270}, {470, 290}},
    {"AnchorsGivenTheWrongWayRoundStretchNothing", std::nullopt, false, make({1, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {30, 30}),
     {1265, 345}, {1295, 375}},
    {"NegativeSizeLeavesAnEmptyRect", std::nullopt, false, centred({-50, 20}), {640, 350}, {640, 370}},
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class UiRectTransformLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(UiRectTransformLayout, PlacesTheRectOnTheReferenceScreen) {
    const LayoutCase& c = GetParam();
    World w;
    engine::SceneObject* parent = nullptr;
    if (c.parent) parent = &uiObject(w.engine(), "parent", *c.parent);
    // The plain object becomes the child's direct parent, while the object with the rect moves one
    // level up.
    if (c.plainObjectBetween) parent = &w->createObject("group", parent);
    auto& rect = *uiObject(w.engine(), "child", c.child, parent).component<engine::RectTransform>();

    // Corner 0 is the lower left and corner 2 the upper right. No row turns or scales anything, so
    // their difference must also equal rectSize().
    auto corners = rect.screenCorners();
    EXPECT_NEAR(c.lowerLeft.x, corners[0].x, 1e-3f);
    EXPECT_NEAR(c.lowerLeft.y, corners[0].y, 1e-3f);
    EXPECT_NEAR(c.upperRight.x, corners[2].x, 1e-3f);
    EXPECT_NEAR(c.upperRight.y, corners[2].y, 1e-3f);
    EXPECT_NEAR(c.upperRight.x - c.lowerLeft.x, rect.rectSize().x, 1e-3f);
    EXPECT_NEAR(c.upperRight.y - c.lowerLeft.y, rect.rectSize().y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiRectTransformLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiRectTransform, WarnsWhenAnchorsAreGivenTheWrongWayRound) {
    World w;
    {
        engine::AwakeBatch batch(w.engine());
        // Only the x anchors are reversed, which is enough for the warning. The count of 1 below
        // shows that the stretched bar, with its anchors in order, is not reported.
        uiObject(w.engine(), "bad bar", make({1, 0}, {0, 1}, {0.5f, 0.5f}, {}, {10, 10}));
        uiObject(w.engine(), "good bar", UiLayout::stretched());
    }
    EXPECT_EQ(1u, w->log().count("anchorMin lies beyond anchorMax"));
    EXPECT_TRUE(w->log().contains("'bad bar'"));
}

// A 100x20 bar at the screen centre turned a quarter turn stands upright: 20 wide, 100 tall.
TEST(UiRectTransform, TurnsAboutItsPivotByItsRotationAndItsTransformsTogether) {
    World w;
    struct Turn {
        float rotation, transformZ;
    };
    // All four pairs describe the same quarter turn: the two angles add up, and -270 degrees
    // equals 90. One set of probes therefore serves them all.
    for (Turn t : {Turn{90, 0}, Turn{0, 90}, Turn{45, 45}, Turn{-270, 0}}) {
        SCOPED_TRACE(testing::Message() << "rotation " << t.rotation << ", transform " << t.transformZ);
        UiLayout l = centred({100, 20});
        l.rotation = t.rotation;
        auto& o = uiObject(w.engine(), "bar", l);
        o.transform().setLocalEulerAngles({0, 0, t.transformZ});
        auto& rect = *o.component<engine::RectTransform>();
        // The upright bar spans 630..650 x 310..410, so the first two probes are near its ends and
        // the last is just above it. Before the turn it spanned 590..690 x 350..370.
        EXPECT_TRUE(rect.containsScreenPoint({640, 405}));
        EXPECT_TRUE(rect.containsScreenPoint({645, 320}));
        EXPECT_FALSE(rect.containsScreenPoint({680, 360})) << "was inside before the turn";
        EXPECT_FALSE(rect.containsScreenPoint({640, 415}));
        // Counter-clockwise: the bar's right end now points up.
        auto local = rect.screenToLocal({640, 400});
        // The probe lies 40 above the pivot. Undoing the quarter turn puts it 40 along the bar's
        // own x axis, hence (40, 0); a clockwise turn would give -40.
        ASSERT_TRUE(local);
        EXPECT_NEAR(40, local->x, 1e-3f);
        EXPECT_NEAR(0, local->y, 1e-3f);
        // The four turns share one world, so each bar is removed before the next is made.
        w->destroyImmediate(o);
    }
}

TEST(UiRectTransform, ChildrenFollowTheirParentsTurnAndScale) {
    World w;
    // The dial spans 540..740 x 260..460, and the marker fills the last 20 units at its upper
    // right, 80 to 100 from the centre on both axes. Doubling gives 160 to 200, and the half turn
    // flips the signs, so the marker lands on 440..480 x 160..200.
    auto& parent = uiObject(w.engine(), "dial", centred({200, 200}));
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalEulerAngles({0, 0, 180});
    // A 20x20 marker in the dial's upper-right corner.
    auto& marker = *uiObject(w.engine(), "marker", make({1, 1}, {1, 1}, {1, 1}, {}, {20, 20}), &parent)
                        .component<engine::RectTransform>();
    // Turned half a turn and doubled about the screen centre: now lower-left, 40x40.
    EXPECT_TRUE(marker.containsScreenPoint({450, 170}));
    EXPECT_TRUE(marker.containsScreenPoint({479, 199}));
    // This point would be inside if the scale were applied without the turn.
    EXPECT_FALSE(marker.containsScreenPoint({820, 540}));
    EXPECT_FALSE(marker.containsScreenPoint({485, 205}));
}

TEST(UiRectTransform, LowerAndLeftEdgesAreInsideUpperAndRightOnesAreNot) {
    World w;
    auto& rect = *uiObject(w.engine(), "tile", UiLayout::at({100, 100}, {50, 50})).component<engine::RectTransform>();
    struct Probe {
        Vector2 p;
        bool inside;
    };
    // The tile spans 100..150 on both axes. With half-open edges, two tiles side by side never
    // both claim a point on their shared border.
    for (Probe pr : {Probe{{100, 100}, true}, Probe{{149.9f, 149.9f}, true}, Probe{{150, 120}, false},
                     Probe{{120, 150}, false}, Probe{{99.9f, 120}, false}, Probe{{120, 99.9f}, false}})
        EXPECT_EQ(pr.inside, rect.containsScreenPoint(pr.p)) << pr.p.x << ", " << pr.p.y;
}

TEST(UiRectTransform, AnElementScaledToNothingContainsNothing) {
    World w;
    auto& o = uiObject(w.engine(), "squashed", centred({200, 100}));
    // A zero scale cannot be inverted, so there is no local point to return. Even the element's
    // own centre has to count as outside.
    o.transform().setLocalScale({0, 1, 1});
    auto& rect = *o.component<engine::RectTransform>();
    EXPECT_FALSE(rect.containsScreenPoint({640, 360}));
    EXPECT_FALSE(rect.screenToLocal({640, 360}).has_value());
}

}  // namespace
