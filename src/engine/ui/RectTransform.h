#pragma once
// Where a UI element sits on the 1280x720 landscape reference screen: anchors in its
// parent rect (or the screen), a pivot, an offset and a size. The front end draws from
// it and the pointer test hits against it.
//
// Screen coordinates: reference pixels, origin at the bottom-left corner, x right, y up.
// The object's Transform adds its local z rotation and x/y scale about the pivot on top
// of the layout (gauge needles and pop animations turn and scale through it).
#include <array>
#include <optional>

#include "engine/Describe.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Vector2.h"

namespace engine {

class RectTransform : public Component {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    // Scene-data fields:
    //   anchorMin, anchorMax  fractions (0..1) of the parent rect; equal anchors pin the
    //                         element to a point, different ones stretch it with the parent
    //   pivot                 fraction of the element's own rect it is placed and turned by
    //   anchoredPosition      pixels from the anchor point to the pivot
    //   size                  pixels; the element's size where the anchors meet, and what
    //                         is added to the stretched span where they differ
    //   rotation              degrees, counter-clockwise, about the pivot
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 size{100, 100};
    float rotation = 0;

    static void describe(Describe<RectTransform>& d);

    void awake() override;

    // The nearest rect up the parents; null when the element is laid out on the screen.
    RectTransform* parentRect() const;
    // Width and height in the element's own pixels; never negative.
    Vector2 rectSize() const;
    // The element's own rect: its lower-left corner relative to the pivot, and its size.
    Vector2 rectMin() const;
    // Maps the element's own space (origin at the pivot) to the screen.
    Affine2D localToScreen() const;
    // Corners on the screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> screenCorners() const;
    // A screen point in the element's own space; none when the element is scaled to nothing.
    std::optional<Vector2> screenToLocal(Vector2 screenPoint) const;
    // Lower and left edges count as inside, upper and right ones do not, so two elements
    // that share an edge never both take a touch there. Empty rects contain nothing.
    bool containsScreenPoint(Vector2 screenPoint) const;

private:
    struct Layout {
        Affine2D toScreen;
        Vector2 size;
    };
    Layout layout() const;
};

}  // namespace engine
