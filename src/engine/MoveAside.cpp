#include "engine/MoveAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxCounter = 9999;

bool nameTaken(const std::filesystem::path& p) {
    std::error_code ec;
    auto st = std::filesystem::symlink_status(p, ec);
    // An error other than "not found" counts as taken: better a counter than a clobber.
    return !(ec ? ec == std::errc::no_such_file_or_directory : st.type() == std::filesystem::file_type::not_found);
}

// 0 or an errno value; EEXIST when `to` already exists. Never replaces `to`.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // Filesystems without that flag: a hard link never replaces an existing name either.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // No hard links either (FAT and the like): check, then rename; the gap is tiny.
    if (nameTaken(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string stampOf(const std::tm& when) {
    char buf[32];
    size_t n = std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &when);
    return std::string(buf, n);
}

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += std::string(suffix);
    return out;
}

}  // namespace

std::tm localTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm out{};
    localtime_r(&now, &out);
    return out;
}

MovedAside moveAsideAsCorrupt(const std::filesystem::path& file, const std::tm& when) {
    MovedAside result;
    const std::string base = file.string() + "." + stampOf(when);
    for (int n = 1; n <= kMaxCounter; ++n) {
        std::filesystem::path target = base + (n > 1 ? "-" + std::to_string(n) : "") + ".corrupt";
        bool taken = nameTaken(target);
        for (const char* c : kCompanions) taken = taken || nameTaken(withSuffix(target, c));
        if (taken) continue;
        int err = renameNoReplace(file, target);
        if (err == EEXIST) continue;  // appeared since the check: try the next counter
        if (err != 0) {
            result.error = std::strerror(err);
            return result;
        }
        result.moved = true;
        result.target = target;
        for (const char* c : kCompanions) {
            auto companion = withSuffix(file, c);
            if (!nameTaken(companion)) continue;
            int cerr = renameNoReplace(companion, withSuffix(target, c));
            if (cerr != 0) result.error += companion.string() + " stayed (" + std::strerror(cerr) + "); ";
        }
        return result;
    }
    result.error = "every dated name up to " + base + "-" + std::to_string(kMaxCounter) + ".corrupt is taken";
    return result;
}

}  // namespace engine
