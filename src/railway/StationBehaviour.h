#pragma once
// What a stopped train does at a station: run the doors-and-departure sequence after the
// stop time, or stay stopped for good.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class StationBehaviour { LeaveAfterTime = 0, StopForever = 1 };

inline std::span<const engine::EnumName> enumNames(StationBehaviour) {
    static const engine::EnumName names[] = {{"LeaveAfterTime", 0}, {"StopForever", 1}};
    return names;
}

}  // namespace RailroadSystem
