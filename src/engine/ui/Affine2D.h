#pragma once
// A 2D affine map (rotation, scale, translation) between a rect's own space and the
// screen; composes through the chain of parent rects.
#include <cmath>
#include <optional>

#include "engine/ui/Vector2.h"

namespace engine {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Counter-clockwise on a y-up screen, in degrees, then scaled per axis.
    static Affine2D rotationScale(float degrees, Vector2 scale) {
        float rad = degrees * 0.017453292519943295f;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
    }

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this after o: (this * o)(p) == this(o(p)).
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // None for a map that flattens the plane (a zero scale): nothing maps back onto it.
    std::optional<Affine2D> inverse() const {
        float det = a * d - b * c;
        if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace engine
