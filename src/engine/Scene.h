#pragma once
// A loaded scene: the objects created while it was active belong to it.
#include <string>

namespace engine {

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;  // -1 for scenes not in the build list
    bool isLoaded = true;
};

}  // namespace engine
