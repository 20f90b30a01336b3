/*
 * Picks the content folder by trying candidates in order and returning the first that applies.
 * Only the install-relative candidate is checked on disk; an explicit or environment path is
 * returned as given, even if nothing is there.
 */
#include "engine/ContentLocation.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool hasBuildList(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "build.json", ec);
}
}  // namespace

std::string locateContent(const std::string& explicitDir, const std::string& executablePath) {
    if (!explicitDir.empty()) return explicitDir;
    if (const char* env = std::getenv("TRAINSIM_CONTENT_DIR"); env && *env) return env;
    if (!executablePath.empty()) {
        std::error_code ec;
        fs::path exe = fs::weakly_canonical(fs::path(executablePath), ec);
        if (!ec) {
            // An executable at /opt/ts/bin/game gives /opt/ts/share/trainsim/content.
            fs::path installed = exe.parent_path().parent_path() / "share" / "trainsim" / "content";
            if (hasBuildList(installed)) return installed.string();
        }
    }
#ifdef TRAINSIM_SOURCE_CONTENT
    return TRAINSIM_SOURCE_CONTENT;
#else
    return "content";
#endif
}

}  // namespace engine
