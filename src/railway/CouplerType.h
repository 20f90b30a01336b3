#pragma once
// Which end of a vehicle a coupler sits on.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class CouplerType { FrontCoupler = 0, BackCoupler = 1 };

inline std::span<const engine::EnumName> enumNames(CouplerType) {
    static const engine::EnumName names[] = {{"FrontCoupler", 0}, {"BackCoupler", 1}};
    return names;
}

}  // namespace RailroadSystem
