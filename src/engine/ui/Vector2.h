#pragma once
// Two-component vector for UI layout, in reference-screen pixels (x right, y up).
// Scene data writes it as [x, y] or {"x": .., "y": ..}.
#include "engine/Describe.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2& o) const = default;
};

template <>
struct FieldCodec<Vector2> {
    static bool read(FieldReader& r, Vector2& out) {
        static const char* const names[] = {"x", "y"};
        float v[2] = {0, 0};
        if (!detail::readNumbers(r, v, 2, 2, names)) return false;
        out = {v[0], v[1]};
        return true;
    }
    static FieldValue value(const Vector2& v) {
        return FieldValue::makeList({FieldValue(static_cast<double>(v.x)), FieldValue(static_cast<double>(v.y))});
    }
};

}  // namespace engine
