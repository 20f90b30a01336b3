#pragma once
// How an editor keeps the two handles of a knot in line. The run time only stores it: the
// number of knots (one mode each) is what gives the knot normals their count.
#include <span>

#include "engine/Describe.h"

namespace Splines {

enum class BezierHandlesAlignment { Aligned = 0, Mirrored = 1, Free = 2, Automatic = 3 };

inline std::span<const engine::EnumName> enumNames(BezierHandlesAlignment) {
    static const engine::EnumName names[] = {{"Aligned", 0}, {"Mirrored", 1}, {"Free", 2}, {"Automatic", 3}};
    return names;
}

}  // namespace Splines
