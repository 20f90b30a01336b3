/*
 * Screens names before they are built into relative file names, and joins those onto the content
 * folder. full() does no screening itself, so refuse() has to be asked first.
 */
#include "engine/ContentPaths.h"

namespace engine {

std::optional<std::string> ContentPaths::refuse(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name.size() > 128) return "a name longer than 128 characters";
    if (name.find("..") != std::string_view::npos) return "a name with \"..\"";
    if (name.front() == '.') return "a name starting with a dot";
    for (char ch : name) {
        // With a signed char, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto u = static_cast<unsigned char>(ch);
        if (ch == '/' || ch == '\\') return "a name with a path separator";
        if (ch == ':') return "a name with a drive colon";
        if (u < 0x20 || u == 0x7f) return "a name with a control character";
    }
    return std::nullopt;
}

std::string ContentPaths::full(std::string_view relative) const {
    if (dir_.empty()) return std::string(relative);
    std::string out = dir_;
    if (out.back() != '/') out += '/';
    out += relative;
    return out;
}

}  // namespace engine
