#pragma once
// Guards a table lookup by an index that came from stored settings or another object: an
// index outside the table would read past its end.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Engine.h"

// `index` when 0 <= index < size; otherwise 0, with a warning naming the owner, what the
// index is and what it selects from. -1 (also warned) when the table is empty.
inline int checkedIndex(const engine::Component& owner, std::string_view ownerType, int index, std::size_t size,
                        std::string_view what, std::string_view table) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return index;
    std::string line = std::string(ownerType) + " on '" + owner.sceneObject().name() + "': " + std::string(what) + " " +
                       std::to_string(index) + " is outside " + std::string(table) + " (" + std::to_string(size) +
                       " entries); ";
    if (size == 0) {
        owner.engine().log().warning(line + "nothing to select");
        return -1;
    }
    owner.engine().log().warning(line + "using 0");
    return 0;
}
