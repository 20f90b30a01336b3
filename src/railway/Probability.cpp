/*
 * Draws once per call, even at 0 or 100 percent, so later draws of a seeded run keep their place.
 */
#include "railway/Probability.h"

namespace RailroadSystem {

bool Probability::RandomEvent(engine::Random& random, int randomProbability) {
    return random.rangeInt(1, 100) <= randomProbability;
}

}  // namespace RailroadSystem
