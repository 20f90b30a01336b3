// Cost of the durable settings store: one committed write, and a large store written,
// reopened and read back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/SqliteSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

// Owns a uniquely named temporary directory and deletes it with its contents when it goes out of
// scope.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trainsim-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer. On failure path_ stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would make two owners delete the same directory.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::unique_ptr<engine::StoredSettings> openStore(const std::filesystem::path& file, engine::Log& log) {
    auto s = engine::SqliteSettings::open(file, log);
    return dynamic_cast<engine::SqliteSettings*>(s.get()) ? std::move(s) : nullptr;
}

// Converts to a double, keeping fractions of a microsecond.
double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// One set, committed to the WAL before it returns; the median and the 99th percentile of
// the single writes are reported next to the mean. Target: median under 200 us.
void BM_SettingsDurableWrite(benchmark::State& state) {
    ScratchDirectory dir;
    engine::Log log;
    log.setEcho(false);
    auto store = openStore(dir.path() / "settings.sqlite3", log);
    if (!store) {
        state.SkipWithError("no SQLite store");
        return;
    }
    std::vector<double> samples;
    // Room for 65,536 samples up front, so that growing the vector does not disturb the early
    // rounds.
    samples.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        // Each write is timed separately because the median and percentile need single samples,
        // which the benchmark's own mean cannot give.
        const auto start = Clock::now();
        store->setInt("Cash", i);
        samples.push_back(microseconds(Clock::now() - start));
        ++i;
    }
    // A line of any level in the log counts as a failure here.
    if (!log.lines().empty()) state.SkipWithError(log.lines().front().text.c_str());
    // i was raised after the last write: three rounds store 0, 1 and 2 and leave i at 3, so 2 is
    // expected. The default of -1 stands for a missing key.
    if (store->getInt("Cash", -1) != i - 1) state.SkipWithError("the last write is not there");
    std::sort(samples.begin(), samples.end());
    // The samples are sorted by now: of 1,000, the median is taken at index 500 and the 99th
    // percentile at index 990.
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}
BENCHMARK(BM_SettingsDurableWrite)->Unit(benchmark::kMicrosecond);

// 10,000 distinct keys, each committed on its own; the store is closed, reopened (which
// checks the file) and every key read back and verified.
void BM_SettingsTenThousandKeysAfterReopen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double writeMs = 0, reopenMs = 0, readMs = 0;
    for (auto _ : state) {
        // A new directory each round, so the keys are inserted into an empty store and do not
        // overwrite old ones.
        ScratchDirectory dir;
        const auto file = dir.path() / "settings.sqlite3";
        engine::Log log;
        log.setEcho(false);
        auto t0 = Clock::now();
        {
            // The block ends this store's life before t1 is taken, so closing it counts as write
            // time and the second open starts from a closed file.
            auto store = openStore(file, log);
            if (!store) {
                state.SkipWithError("no SQLite store");
                return;
            }
            for (int i = 0; i < n; ++i) store->setString("level/" + std::to_string(i), "progress " + std::to_string(i));
        }
        auto t1 = Clock::now();
        // Declared after dir and log, so it is closed before the directory is deleted.
        auto store = openStore(file, log);
        auto t2 = Clock::now();
        int found = 0;
        // A failed reopen skips the loop, leaves found at 0 and is reported as missing keys.
        for (int i = 0; store && i < n; ++i)
            found += store->getString("level/" + std::to_string(i)) == "progress " + std::to_string(i);
        auto t3 = Clock::now();
        if (found != n) state.SkipWithError("keys missing after the reopen");
        if (!log.lines().empty()) state.SkipWithError(log.lines().front().text.c_str());
        writeMs += microseconds(t1 - t0) / 1000;
        reopenMs += microseconds(t2 - t1) / 1000;
        readMs += microseconds(t3 - t2) / 1000;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["write_ms"] = writeMs / runs;
    state.counters["reopen_ms"] = reopenMs / runs;
    state.counters["read_ms"] = readMs / runs;
    state.SetItemsProcessed(state.iterations() * n);
}
// The round count is fixed at three, since a single round already makes 10,000 separate commits.
BENCHMARK(BM_SettingsTenThousandKeysAfterReopen)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
