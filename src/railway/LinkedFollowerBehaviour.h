#pragma once
// Where a wagon goes once it falls behind the route's first spline: onto the route's last
// spline (Wrap) or onto a straight line behind its master (Overflow).
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class LinkedFollowerBehaviour { Wrap = 0, Overflow = 1 };

inline std::span<const engine::EnumName> enumNames(LinkedFollowerBehaviour) {
    static const engine::EnumName names[] = {{"Wrap", 0}, {"Overflow", 1}};
    return names;
}

}  // namespace RailroadSystem
