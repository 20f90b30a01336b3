#pragma once
// Counts the warning lines of an engine log, for tests that check bad data is reported.
#include <cstddef>

#include "engine/Log.h"

namespace testing_support {

inline size_t warningCount(const engine::Log& log) {
    size_t n = 0;
    for (const auto& l : log.lines()) n += l.level == engine::LogLevel::Warning;
    return n;
}

}  // namespace testing_support
