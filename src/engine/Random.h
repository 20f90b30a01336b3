#pragma once
// The world's one seedable random generator, so a seeded run repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 0) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    // Whole number in [min, max], both ends included; min > max swaps them.
    int rangeInt(int min, int max);
    // Real number in [min, max].
    float range(float min, float max);
    // Real number in [0, 1], both ends included.
    float value();

private:
    std::mt19937 gen_;
};

}  // namespace engine
