#pragma once
// The unit a locomotive's top speed and current speed are given in.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class SpeedUnits { kph = 0, mph = 1 };

inline std::span<const engine::EnumName> enumNames(SpeedUnits) {
    static const engine::EnumName names[] = {{"kph", 0}, {"mph", 1}};
    return names;
}

}  // namespace RailroadSystem
