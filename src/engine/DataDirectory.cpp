/*
 * Turns the command line, the environment and the user database into one data directory, then
 * creates it on request. argument() extracts the flag's value, resolve() takes that value and
 * settles on a path and its source, and create() makes the folders, the only step that changes the
 * disk. An unresolved directory is an empty path, which create() reports and refuses.
 */
#include "engine/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kFlag = "--data-dir";

std::optional<std::string> environment(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::optional<std::string> homeDirectory() {
    if (auto home = environment("HOME")) return home;
    // No $HOME (a service, a stripped environment): ask the user database.
    std::vector<char> buf(16384);
    // The strings in pw point into buf, so pw_dir is copied into a std::string before buf goes
    // away.
    passwd pw{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with found left null when the user has no entry, so both are tested.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return std::string(found->pw_dir);
    return std::nullopt;
}

// Falls back to the path as given if no absolute form can be made. Normalising is purely textual:
// /a/b/../c becomes /a/c without consulting symbolic links.
std::filesystem::path absoluteOf(const std::string& p) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    return (ec ? std::filesystem::path(p) : abs).lexically_normal();
}

}  // namespace

DataDirectory DataDirectory::resolve(std::optional<std::string_view> argument) {
    if (argument && !argument->empty()) return {absoluteOf(std::string(*argument)), Source::Argument};
    if (auto dir = environment(kEnvironmentVariable)) return {absoluteOf(*dir), Source::Environment};
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return {(std::filesystem::path(*xdg) / "trainsim").lexically_normal(), Source::XdgDataHome};
    if (auto home = homeDirectory())
        return {(absoluteOf(*home) / ".local" / "share" / "trainsim").lexically_normal(), Source::Home};
    return {{}, Source::None};
}

std::optional<std::string> DataDirectory::argument(int argc, const char* const* argv, Log& log) {
    std::optional<std::string> found;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--") break;
        std::optional<std::string_view> value;
        if (arg == kFlag) {
            // The next word is the value, unless it is missing or another option.
            if (i + 1 < argc && argv[i + 1] && std::string_view(argv[i + 1]).substr(0, 2) != "--")
                value = argv[++i];
        } else if (arg.substr(0, kFlag.size() + 1) == std::string(kFlag) + "=") {
            // The extra 1 skips the equals sign, so "--data-dir=/tmp/x" yields "/tmp/x".
            value = arg.substr(kFlag.size() + 1);
        } else {
            continue;
        }
        // A later flag without a value leaves an earlier good one in found.
        if (!value || value->empty()) {
            log.warning("--data-dir needs a directory (--data-dir DIR or --data-dir=DIR); ignored");
            continue;
        }
        found = std::string(*value);
    }
    return found;
}

bool DataDirectory::create(Log& log) const {
    if (path_.empty()) {
        log.warning("No data directory: no --data-dir, " + std::string(kEnvironmentVariable) +
                    ", XDG_DATA_HOME or home directory is set");
        return false;
    }
    // Each missing level is made in turn, top down, so every new one gets mode 0700.
    std::filesystem::path built;
    // For /home/u/x the calls are made on /, /home, /home/u and /home/u/x; levels that answer
    // EEXIST are passed over.
    for (const auto& part : path_) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        log.warning("Cannot create the data directory " + path_.string() + ": " + built.string() + ": " +
                    std::strerror(errno));
        return false;
    }
    std::error_code ec;
    // EEXIST also comes back when a plain file holds the name, so the final path still needs this
    // test.
    if (!std::filesystem::is_directory(path_, ec)) {
        log.warning("The data directory " + path_.string() + " is not a directory");
        return false;
    }
    return true;
}

}  // namespace engine
