#pragma once
// What one named event key of a sequence does on a particular player: a list of calls
// bound in scene data.
#include <string>

#include "engine/Describe.h"

namespace engine {

struct SequenceBinding {
    // key    name of the event keys this binding answers
    // calls  bound calls, made each time such a key is reached
    std::string key;
    Event<> calls;

    static void describe(Record<SequenceBinding>& r) {
        r.field("key", &SequenceBinding::key);
        r.field("calls", &SequenceBinding::calls);
    }
};

}  // namespace engine
