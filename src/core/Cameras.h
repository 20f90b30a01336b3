#pragma once
// The camera views of a player's train: the two rigs of the level, the train's own view
// camera at one of its anchors, and the cinematic rig.
#include <span>

#include "engine/Describe.h"

namespace RailroadSystem {

enum class Cameras {
    Rotational = 0,       // the free-orbit rig GameManager.Camera360
    FixedCamera = 1,      // the chase rig GameManager.fixedCamera
    LeftCamera = 2,       // the view camera at the left anchor
    RightCamera = 3,      // at the right anchor
    BackLeftCamera = 4,   // at the back-left anchor
    BackRightCamera = 5,  // at the back-right anchor
    TopDownCamera = 6,    // at the top-down anchor
    Cinematic = 7,        // GameManager.cinematicCamera
};

inline std::span<const engine::EnumName> enumNames(Cameras) {
    static const engine::EnumName names[] = {
        {"Rotational", 0},     {"FixedCamera", 1},     {"LeftCamera", 2},    {"RightCamera", 3},
        {"BackLeftCamera", 4}, {"BackRightCamera", 5}, {"TopDownCamera", 6}, {"Cinematic", 7},
    };
    return names;
}

}  // namespace RailroadSystem
