#pragma once
// The procedural meshes a MeshRenderer can show; the desktop front end builds them, so
// scene data needs no model files.
#include <span>

#include "engine/Describe.h"

namespace engine {

enum class MeshKind { None, Box, Cylinder, Capsule, Plane, Sphere, RailRibbon };

inline std::span<const EnumName> enumNames(MeshKind) {
    static const EnumName names[] = {{"none", 0},     {"box", 1},    {"cylinder", 2},  {"capsule", 3},
                                     {"plane", 4},    {"sphere", 5}, {"railRibbon", 6}};
    return names;
}

}  // namespace engine
