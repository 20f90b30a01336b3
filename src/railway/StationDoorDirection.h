#pragma once
// Which side of the train a station's platform is on, and so which passenger doors open.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class StationDoorDirection { BothSides = 0, Left = 1, Right = 2 };

inline std::span<const engine::EnumName> enumNames(StationDoorDirection) {
    static const engine::EnumName names[] = {{"BothSides", 0}, {"Left", 1}, {"Right", 2}};
    return names;
}

}  // namespace RailroadSystem
