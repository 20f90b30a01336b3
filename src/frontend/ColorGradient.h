#pragma once
// A colour gradient over 0..1: colour keys at times, blended linearly between them and
// held beyond the first and last key.
#include <vector>

#include "engine/Color.h"
#include "engine/Describe.h"

struct ColorGradient {
    struct Key {
        // Position on the gradient, 0..1.
        float time = 0;
        engine::Color color = engine::Color::white();
        static void describe(engine::Record<Key>& r);
    };
    // Keys in any order; no key reads as white.
    std::vector<Key> keys;

    static void describe(engine::Record<ColorGradient>& r);
    engine::Color evaluate(float t) const;
};
