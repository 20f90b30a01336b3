/*
 * Turns anchors, pivot, offset and size into a rect on the reference screen. layout does the work:
 * it resolves the parent rect first, recursively up to the screen, then places this one inside it.
 * Sizes, corners and hit tests start from a fresh layout, so changes to a parent show at once and
 * a query costs a walk up the tree.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void RectTransform::describe(Describe<RectTransform>& d) {
    d.field("anchorMin", &RectTransform::anchorMin);
    d.field("anchorMax", &RectTransform::anchorMax);
    d.field("pivot", &RectTransform::pivot);
    d.field("anchoredPosition", &RectTransform::anchoredPosition);
    d.field("size", &RectTransform::size);
    d.field("rotation", &RectTransform::rotation);
}

void RectTransform::awake() {
    if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y)
        engine().log().warning("RectTransform on '" + sceneObject().name() +
                               "': anchorMin lies beyond anchorMax; the stretched span counts as empty");
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = sceneObject().parent();
    return p ? p->componentInParent<RectTransform>() : nullptr;
}

RectTransform::Layout RectTransform::layout() const {
    Layout parent{Affine2D{}, {kReferenceWidth, kReferenceHeight}};
    Vector2 parentMin;  // the screen's own space starts at its lower-left corner
    if (const RectTransform* p = parentRect()) {
        parent = p->layout();
        // The parent's own space has its origin at its pivot, so its lower-left corner lies at
        // minus pivot times size.
        parentMin = {-p->pivot.x * parent.size.x, -p->pivot.y * parent.size.y};
    }
    Vector2 lo{parentMin.x + anchorMin.x * parent.size.x, parentMin.y + anchorMin.y * parent.size.y};
    Vector2 hi{parentMin.x + anchorMax.x * parent.size.x, parentMin.y + anchorMax.y * parent.size.y};
    Vector2 span{std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
    // Anchors 0 and 1 across a 1280 wide parent with size.x -40 give 1240; a far more negative
    // size stops at 0.
    Vector2 own{std::max(0.0f, span.x + size.x), std::max(0.0f, span.y + size.y)};
    Vector2 anchorPoint{lo.x + span.x * pivot.x, lo.y + span.y * pivot.y};

    const Transform& t = transform();
    Vector2 scale{t.localScale().x, t.localScale().y};
    // Right to left: turn and scale about the pivot, which is the origin here, then move it into
    // the parent. Scale stays out of the returned size and reaches children through toScreen.
    Affine2D toParent = Affine2D::translation(anchorPoint + anchoredPosition) *
                        Affine2D::rotationScale(rotation + t.localEulerAngles().z, scale);
    return {parent.toScreen * toParent, own};
}

Vector2 RectTransform::rectSize() const { return layout().size; }

Vector2 RectTransform::rectMin() const {
    Vector2 s = rectSize();
    return {-pivot.x * s.x, -pivot.y * s.y};
}

Affine2D RectTransform::localToScreen() const { return layout().toScreen; }

std::array<Vector2, 4> RectTransform::screenCorners() const {
    Layout l = layout();
    Vector2 lo{-pivot.x * l.size.x, -pivot.y * l.size.y};
    Vector2 hi = lo + l.size;
    return {l.toScreen.apply(lo), l.toScreen.apply({lo.x, hi.y}), l.toScreen.apply(hi), l.toScreen.apply({hi.x, lo.y})};
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screenPoint) const {
    auto inv = localToScreen().inverse();
    if (!inv) return std::nullopt;
    return inv->apply(screenPoint);
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    Layout l = layout();
    // No inverse exists when a scale is 0, and such an element cannot be hit.
    auto inv = l.toScreen.inverse();
    if (!inv) return false;
    Vector2 p = inv->apply(screenPoint);
    Vector2 lo{-pivot.x * l.size.x, -pivot.y * l.size.y};
    // With width 100 and pivot 0.5, x runs from -50 up to but not including 50.
    return p.x >= lo.x && p.x < lo.x + l.size.x && p.y >= lo.y && p.y < lo.y + l.size.y;
}

}  // namespace engine
