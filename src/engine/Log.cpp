/*
 * Turns each message into a line that is stamped, echoed if wanted, and then stored for the
 * searches in contains() and count().
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

void Log::debug(std::string_view text) { add(LogLevel::Debug, text); }
void Log::warning(std::string_view text) { add(LogLevel::Warning, text); }

void Log::add(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    if (stamp_) stamp_(line);
    if (echo_) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Warning ? "warning: " : "",
                     static_cast<int>(text.size()), text.data());
    }
    lines_.push_back(std::move(line));
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
