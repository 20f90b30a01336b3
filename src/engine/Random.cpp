#include "engine/Random.h"

#include <utility>

namespace engine {

int Random::rangeInt(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(gen_);
}

float Random::value() {
    // Drawn from 2^24 + 1 evenly spaced values so that both 0 and 1 can come up.
    constexpr uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(gen_);
    return static_cast<float>(k) / static_cast<float>(steps);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
