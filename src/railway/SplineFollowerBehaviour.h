#pragma once
// What a spline follower does at the end of its route.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class SplineFollowerBehaviour { StopAtTheEnd = 0, Loop = 1, BackAndForward = 2 };

inline std::span<const engine::EnumName> enumNames(SplineFollowerBehaviour) {
    static const engine::EnumName names[] = {{"StopAtTheEnd", 0}, {"Loop", 1}, {"BackAndForward", 2}};
    return names;
}

}  // namespace RailroadSystem
