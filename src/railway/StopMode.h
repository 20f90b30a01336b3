#pragma once
// When a station's stop trigger makes the train stop: every time, the first time only, by
// chance, or never (the two direction-bound modes are kept for scene data; they never stop).
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class StopMode { Always = 0, Once = 1, Random = 2, OnlyIfMovingForward = 3, OnlyIfMovingBackwards = 4 };

inline std::span<const engine::EnumName> enumNames(StopMode) {
    static const engine::EnumName names[] = {
        {"Always", 0}, {"Once", 1}, {"Random", 2}, {"OnlyIfMovingForward", 3}, {"OnlyIfMovingBackwards", 4},
    };
    return names;
}

}  // namespace RailroadSystem
