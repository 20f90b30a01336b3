#pragma once
// One timed event key of a sequence asset: at `time` the player raises the calls that
// its scene data binds to `name`.
#include <string>

#include "engine/Describe.h"

namespace engine {

struct SequenceKey {
    // time  seconds from the start of the sequence
    // name  the key's name, matched against the player's bindings
    double time = 0;
    std::string name;

    static void describe(Record<SequenceKey>& r) {
        r.field("time", &SequenceKey::time);
        r.field("name", &SequenceKey::name);
    }
};

}  // namespace engine
