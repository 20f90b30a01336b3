#pragma once
// Debug and warning lines: printed to stderr and kept in memory so tests and the
// headless report can read them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning };

struct LogLine {
    LogLevel level = LogLevel::Debug;
    std::string text;
    double gameTime = 0;   // scaled seconds since start
    double realTime = 0;   // real seconds since start
    long frame = 0;
};

class Log {
public:
    void debug(std::string_view text);
    void warning(std::string_view text);

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

    // Echo to stderr (on by default; the headless runner turns it off to keep stdout clean
    // and the report whole).
    void setEcho(bool echo) { echo_ = echo; }
    // The engine supplies the clock so each line carries its time stamp.
    void setClock(std::function<void(LogLine&)> stamp) { stamp_ = std::move(stamp); }

private:
    void add(LogLevel level, std::string_view text);
    std::vector<LogLine> lines_;
    std::function<void(LogLine&)> stamp_;
    bool echo_ = true;
};

}  // namespace engine
