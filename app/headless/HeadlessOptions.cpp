/*
 * Turns argv into a HeadlessOptions value, or into an error text and no value. An argument of the
 * form `--name=value` is split at the '='; otherwise an option that takes a value consumes the
 * next argument. Numbers go through parseNumber, and the first problem ends parsing. A repeated
 * option overwrites its earlier value.
 */
#include "HeadlessOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

// std::stod signals bad or out-of-range text by throwing, std::from_chars by an error code; both
// become false here. Both also stop quietly at trailing characters, so the end position is
// compared too: for "12x" the number 12 is read, but only 2 of 3 characters were used.
template <class T>
bool parseNumber(std::string_view s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(std::string(s), &used));
            return used == s.size();
        } catch (...) {
            return false;
        }
    } else {
        auto r = std::from_chars(s.data(), s.data() + s.size(), out);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    }
}

}  // namespace

const char* headlessUsage() {
    return "usage: trainsim-headless [--content DIR] [--scene NAME] [--seconds S | --frames N]\n"
           "                         [--data-dir DIR] [--memory-settings] [--scenario FILE.json]\n"
           "                         [--mode M] [--level L] [--train T] [--seed N]\n";
}

std::optional<HeadlessOptions> parseHeadlessOptions(int argc, char** argv, std::string& error) {
    HeadlessOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string value;
        std::string_view name = arg;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
            inlineValue = true;
        }
        // With `--level=3` the value is already there. With `--level 3` this moves i on, so the
        // loop does not read "3" as an option; it must run at most once per argument.
        auto needValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        // The target is a std::optional. The number is parsed into a temporary first, so bad text
        // leaves the option as it was.
        auto number = [&](auto& target) -> bool {
            using T = std::remove_reference_t<decltype(target)>;
            typename T::value_type v{};
            if (!needValue()) return false;
            if (!parseNumber(value, v)) {
                error = std::string(name) + ": not a number: " + value;
                return false;
            }
            target = v;
            return true;
        };
        if (name == "--help" || name == "-h") o.help = true;
        else if (name == "--memory-settings") o.memorySettings = true;
        else if (name == "--content") { if (!needValue()) return std::nullopt; o.content = value; }
        else if (name == "--scene") { if (!needValue()) return std::nullopt; o.scene = value; }
        else if (name == "--data-dir") { if (!needValue()) return std::nullopt; o.dataDir = value; }
        else if (name == "--scenario") { if (!needValue()) return std::nullopt; o.scenario = value; }
        else if (name == "--seconds") { if (!number(o.seconds)) return std::nullopt; }
        else if (name == "--frames") { if (!number(o.frames)) return std::nullopt; }
        else if (name == "--mode") { if (!number(o.mode)) return std::nullopt; }
        else if (name == "--level") { if (!number(o.level)) return std::nullopt; }
        else if (name == "--train") { if (!number(o.train)) return std::nullopt; }
        else if (name == "--seed") { if (!number(o.seed)) return std::nullopt; }
        else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // An unset option differs from 0, which is accepted.
    if (o.seconds && *o.seconds < 0) {
        error = "--seconds must not be negative";
        return std::nullopt;
    }
    if (o.frames && *o.frames < 0) {
        error = "--frames must not be negative";
        return std::nullopt;
    }
    return o;
}
