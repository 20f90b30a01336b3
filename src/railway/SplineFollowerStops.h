#pragma once
// Where a spline follower waits: never, at the end of the route, or at the end of each
// spline.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class SplineFollowerStops { Disabled = 0, LastSpline = 1, EachSpline = 2 };

inline std::span<const engine::EnumName> enumNames(SplineFollowerStops) {
    static const engine::EnumName names[] = {{"Disabled", 0}, {"LastSpline", 1}, {"EachSpline", 2}};
    return names;
}

}  // namespace RailroadSystem
