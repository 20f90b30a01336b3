#pragma once
// Chance decisions of the track (random station stops, random switches), drawn from the
// world's one seeded generator so a seeded run repeats.
#include "engine/Random.h"

namespace RailroadSystem {

class Probability {
public:
    // True when a whole number drawn from 1 to 100 (both included) is at most
    // `randomProbability` percent: 100 or more always, 0 or less never.
    static bool RandomEvent(engine::Random& random, int randomProbability);
};

}  // namespace RailroadSystem
