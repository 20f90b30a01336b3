#pragma once
// Where the game keeps what must survive a restart (the stored settings file). Chosen in
// this order: the --data-dir value, TRAINSIM_DATA_DIR, $XDG_DATA_HOME/trainsim, and
// ~/.local/share/trainsim.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

class DataDirectory {
public:
    enum class Source { Argument, Environment, XdgDataHome, Home, None };

    static constexpr const char* kEnvironmentVariable = "TRAINSIM_DATA_DIR";
    static constexpr const char* kSettingsFileName = "settings.sqlite3";

    // Picks the directory from `argument` (the --data-dir value) and the environment.
    // Empty values count as unset; a relative XDG_DATA_HOME is ignored, as that standard
    // asks; other relative paths are taken from the current directory. Touches no files.
    // Source::None (empty path) when not even a home directory is known.
    static DataDirectory resolve(std::optional<std::string_view> argument = std::nullopt);

    // The value of "--data-dir DIR" or "--data-dir=DIR" (the last one wins; nothing after
    // "--" is read). A flag without a value is warned about and ignored.
    static std::optional<std::string> argument(int argc, const char* const* argv, Log& log);

    const std::filesystem::path& path() const { return path_; }
    Source source() const { return source_; }
    std::filesystem::path settingsFile() const { return path_ / kSettingsFileName; }

    // Makes the directory and any missing parents (private to the user, mode 0700).
    // Warns and returns false when it cannot.
    bool create(Log& log) const;

private:
    DataDirectory(std::filesystem::path path, Source source) : path_(std::move(path)), source_(source) {}
    std::filesystem::path path_;
    Source source_;
};

}  // namespace engine
