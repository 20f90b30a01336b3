#pragma once
// Moves a damaged file out of the way under a dated ".corrupt" name, never overwriting
// anything: <file>.<YYYYMMDD-HHMMSS>.corrupt, or <file>.<stamp>-2.corrupt and on if taken.
// SQLite's companion files (-wal, -shm, -journal) travel with it under the same new name.
#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
    bool moved = false;
    std::filesystem::path target;  // where the file now is (when moved)
    std::string error;             // why it could not be moved, or a companion that stayed
};

MovedAside moveAsideAsCorrupt(const std::filesystem::path& file, const std::tm& when);

// The local time now, for the stamp.
std::tm localTimeNow();

}  // namespace engine
