#pragma once
// Whether a decoupled wagon may couple again once its recoupling time-out has passed.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class WagonDecouplingSettings { AllowRecoupling = 0, NeverRecouple = 1 };

inline std::span<const engine::EnumName> enumNames(WagonDecouplingSettings) {
    static const engine::EnumName names[] = {{"AllowRecoupling", 0}, {"NeverRecouple", 1}};
    return names;
}

}  // namespace RailroadSystem
