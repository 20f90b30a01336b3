#pragma once
// What a station stop does with passengers when the doors open: board them, let them off,
// or neither.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class TrainActivity { Pick = 0, Drop = 1, Both = 2 };

inline std::span<const engine::EnumName> enumNames(TrainActivity) {
    static const engine::EnumName names[] = {{"Pick", 0}, {"Drop", 1}, {"Both", 2}};
    return names;
}

}  // namespace RailroadSystem
