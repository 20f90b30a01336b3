#pragma once
// When a reverse-direction zone turns the train round: always, or only when it runs the
// given way.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class ReverseDirectionMode { Always = 0, OnlyIfMovingForward = 1, OnlyIfMovingBackwards = 2 };

inline std::span<const engine::EnumName> enumNames(ReverseDirectionMode) {
    static const engine::EnumName names[] = {{"Always", 0}, {"OnlyIfMovingForward", 1}, {"OnlyIfMovingBackwards", 2}};
    return names;
}

}  // namespace RailroadSystem
