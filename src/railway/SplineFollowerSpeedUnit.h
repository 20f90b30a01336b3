#pragma once
// The unit of a spline follower's signed speed: metres per second, km/h, mph or knots.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class SplineFollowerSpeedUnit { ms = 0, kph = 1, mph = 2, kn = 3 };

inline std::span<const engine::EnumName> enumNames(SplineFollowerSpeedUnit) {
    static const engine::EnumName names[] = {{"ms", 0}, {"kph", 1}, {"mph", 2}, {"kn", 3}};
    return names;
}

}  // namespace RailroadSystem
