#pragma once
// Which family a railway vehicle belongs to: physics-driven or moved along spline points.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class TrainType { PhysicsBased = 0, SplineBased = 1 };

inline std::span<const engine::EnumName> enumNames(TrainType) {
    static const engine::EnumName names[] = {{"PhysicsBased", 0}, {"SplineBased", 1}};
    return names;
}

}  // namespace RailroadSystem
