#pragma once
// Whether a wagon couples to a train its coupler touches.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class WagonCoupling { Enabled = 0, Disabled = 1 };

inline std::span<const engine::EnumName> enumNames(WagonCoupling) {
    static const engine::EnumName names[] = {{"Enabled", 0}, {"Disabled", 1}};
    return names;
}

}  // namespace RailroadSystem
