#pragma once
// The poses of the seated passenger figures inside the wagons.
#include <span>

#include "engine/Describe.h"

enum class passengerAnimation { Sit = 0, Hurt = 1, Stand = 2, Idle = 3 };

inline std::span<const engine::EnumName> enumNames(passengerAnimation) {
    static const engine::EnumName names[] = {{"Sit", 0}, {"Hurt", 1}, {"Stand", 2}, {"Idle", 3}};
    return names;
}
