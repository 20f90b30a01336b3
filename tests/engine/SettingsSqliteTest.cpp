// The SQLite store beyond the shared contract: it keeps what it acknowledged across a
// reopen and a kill, never runs a key as SQL, and copes with files it cannot use.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/MemorySettings.h"
#include "engine/MoveAside.h"
#include "engine/SqliteSettings.h"
#include "support/SettingsTexts.h"
#include "support/TempDirectory.h"

using engine::SqliteSettings;
using engine::StoredSettings;
using testing_support::TempDirectory;
namespace fs = std::filesystem;

namespace {

// A plain connection of the test's own, to look at the file from outside the store.
class RawDatabase {
public:
    // SQLite creates a missing file when something is first written, which writeForeign below
    // relies on.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    // When this is the last connection, closing also folds the WAL into the main file and removes
    // it, unless noCheckpointOnClose was called.
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Stops the test's checks with SQLite's own message on failure. The ASSERT leaves just this
    // function, so the caller carries on.
    void exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << " in " << sql;
    }
    // Returns the first column of the first row as text. Failures and missing values come back as
    // marked strings such as "<no row>", so a comparison fails with a readable message. The bind
    // flag is separate from the parameter so that an empty text can be bound as well.
    std::string text(const std::string& sql, std::string_view param = {}, bool bind = false) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return "<prepare failed>";
        if (bind) sqlite3_bind_text(s, 1, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
        std::string out = "<no row>";
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // The length comes from SQLite and not from a terminator, so text with zero bytes
            // inside stays whole. It is copied here because finalizing the statement frees the
            // column's memory.
            out = t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, 0))) : "<null>";
        }
        sqlite3_finalize(s);
        return out;
    }

    // Leaves the WAL on disk as a separate file when the last connection closes, as if its changes
    // had never been folded in.
    void noCheckpointOnClose() { sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

// Reads in binary, so bytes compare exactly. A file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content; the stream closes on return, so the bytes are in the file before a
// store opens it.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> corruptFilesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".corrupt") out.push_back(e.path());
    // Directory order is unspecified, so the paths are sorted to give a stable result. A moved WAL
    // ends in ".corrupt-wal" and is not counted here.
    std::sort(out.begin(), out.end());
    return out;
}

// Tells a store on the real file from the memory store that open falls back to.
bool isSqlite(const std::unique_ptr<StoredSettings>& s) { return dynamic_cast<SqliteSettings*>(s.get()) != nullptr; }

// Keeps the directory, path and log for the whole test, so calling open() again after closing a
// store is a true reopen of the same file.
class SqliteSettingsTest : public ::testing::Test {
protected:
    SqliteSettingsTest() { log.setEcho(false); }
    std::unique_ptr<StoredSettings> open() { return SqliteSettings::open(file, log); }

    TempDirectory dir;
    fs::path file = dir / "settings.sqlite3";
    engine::Log log;
};

TEST_F(SqliteSettingsTest, KeepsEveryKindOfValueAcrossAReopen) {
    std::vector<StoredSettings::Entry> before;
    {
        auto s = open();
        ASSERT_TRUE(isSqlite(s));
        s->setInt("Cash", 1250);
        s->setFloat("Music", 0.7f);
        s->setString("PlayerName", "Ada");
        s->setInt("Deleted", 1);
        s->deleteKey("Deleted");
        s->setInt("Retyped", 3);
        s->setString("Retyped", "three");
        // Taken after the delete and the retyping, so the comparison below also shows that neither
        // is undone by closing the store.
        before = s->entries();
    }
    auto s = open();
    ASSERT_TRUE(isSqlite(s));
    EXPECT_EQ(s->getInt("Cash"), 1250);
    EXPECT_EQ(s->getFloat("Music"), 0.7f);
    EXPECT_EQ(s->getString("PlayerName"), "Ada");
    EXPECT_FALSE(s->hasKey("Deleted"));
    EXPECT_EQ(s->getInt("Retyped", -1), -1);
    EXPECT_EQ(s->getString("Retyped"), "three");
    auto after = s->entries();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].key, before[i].key);
        EXPECT_EQ(after[i].type, before[i].type);
        EXPECT_EQ(after[i].value, before[i].value);
    }
    s->deleteAll();
    // The store is closed first, so the next open has to find the cleared state in the file.
    s.reset();
    EXPECT_TRUE(open()->entries().empty());
    // Covers the three opens above: none of them logged a problem.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// A second connection reads the file while the store is still open. It can see committed data
// only, so finding each change right after the call proves that the call did not leave it pending.
TEST_F(SqliteSettingsTest, EachSetIsCommittedBeforeItReturns) {
    auto s = open();
    ASSERT_TRUE(isSqlite(s));
    RawDatabase other(file);
    // The journal mode belongs to the database file, so this connection reports what the store
    // chose.
    EXPECT_EQ(other.text("PRAGMA journal_mode"), "wal");
    s->setInt("Cash", 7);
    EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'Cash'"), "7");
    s->setString("Cash", "seven");
    EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'Cash'"), "seven");
    s->deleteKey("Cash");
    EXPECT_EQ(other.text("SELECT count(*) FROM settings"), "0");
}

TEST_F(SqliteSettingsTest, OddTextsSurviveAReopenAndNeverRunAsSql) {
    const auto& texts = testing_support::oddSettingsTexts();
    {
        auto s = open();
        ASSERT_TRUE(isSqlite(s));
        for (size_t i = 0; i < texts.size(); ++i) {
            s->setString(texts[i], texts[i]);
            // The same text is also stored under a plain key, so a failure tells whether the key
            // or the value was altered.
            s->setString("value" + std::to_string(i), texts[i]);
        }
    }
    auto s = open();
    ASSERT_TRUE(isSqlite(s));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing_support::printableText(texts[i]));
        EXPECT_EQ(s->getString(texts[i], "absent"), texts[i]);
        EXPECT_EQ(s->getString("value" + std::to_string(i), "absent"), texts[i]);
    }
    EXPECT_EQ(s->entries().size(), 2 * texts.size());
    s.reset();
    RawDatabase raw(file);
    // A text that ran as SQL could have dropped or added a table; exactly one is left.
    EXPECT_EQ(raw.text("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), "settings");
    // Stored as text, byte for byte, not as something SQLite converted.
    EXPECT_EQ(raw.text("SELECT value FROM settings WHERE key = ?1", texts[10], true), texts[10]);
}

TEST_F(SqliteSettingsTest, AnEmptyFileIsTakenAsANewStore) {
    // SQLite treats a file of zero length as a new database, so there is nothing to move aside or
    // warn about.
    writeFile(file, "");
    auto s = open();
    ASSERT_TRUE(isSqlite(s));
    s->setInt("Cash", 5);
    EXPECT_EQ(s->getInt("Cash"), 5);
    EXPECT_TRUE(corruptFilesIn(dir.path()).empty());
    EXPECT_TRUE(log.lines().empty());
}

struct UnusablePath {
    const char* name;
    // Prepares the directory and returns the settings path to try.
    fs::path (*make)(const fs::path& dir);
};
void PrintTo(const UnusablePath& c, std::ostream* os) { *os << c.name; }

const UnusablePath kUnusablePaths[] = {
    {"ParentIsAFile", [](const fs::path& d) { writeFile(d / "plain", "x"); return d / "plain" / "settings.sqlite3"; }},
    {"ParentMissing", [](const fs::path& d) { return d / "missing" / "settings.sqlite3"; }},
    {"PathIsADirectory", [](const fs::path& d) { fs::create_directory(d / "settings.sqlite3"); return d / "settings.sqlite3"; }},
};

class SqliteSettingsUnusable : public ::testing::TestWithParam<UnusablePath> {};

// Opening still returns a working store when the path cannot be used. The single warning must name
// the path and say that values are kept in memory, since they will not outlast the store.
TEST_P(SqliteSettingsUnusable, FallsBackToMemoryWithAWarningAndTouchesNothing) {
    TempDirectory dir;
    engine::Log log;
    log.setEcho(false);
    const fs::path file = GetParam().make(dir.path());
    auto s = SqliteSettings::open(file, log);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<engine::MemorySettings*>(s.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("memory"), std::string::npos) << log.lines()[0].text;
    s->setInt("Cash", 3);  // the game still runs on it
    EXPECT_EQ(s->getInt("Cash"), 3);
    EXPECT_TRUE(corruptFilesIn(dir.path()).empty());
    // A missing parent directory is not created by open; making it is the job of
    // DataDirectory::create.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

INSTANTIATE_TEST_SUITE_P(Paths, SqliteSettingsUnusable, ::testing::ValuesIn(kUnusablePaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsTest, ALockedDatabaseIsLeftAloneNotTakenForDamaged) {
    {
        auto s = open();
        ASSERT_TRUE(isSqlite(s));
        s->setInt("Cash", 900);
    }
    const std::string bytes = readFile(file);
    {
        RawDatabase holder(file);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode
        // keeps them out altogether, so the store cannot even look at the file.
        holder.exec("PRAGMA locking_mode = EXCLUSIVE");
        holder.exec("BEGIN EXCLUSIVE");
        // Takes the write lock and changes pages without altering a value; the rollback below
        // drops the change anyway.
        holder.exec("UPDATE settings SET value = value");
        SqliteSettings::Options quick;
        // The holder does not let go while the store is opening, so a short wait keeps the test
        // quick.
        quick.busyTimeoutMs = 50;
        auto s = SqliteSettings::open(file, log, quick);
        EXPECT_FALSE(isSqlite(s));
        EXPECT_TRUE(log.contains("cannot use " + file.string())) << (log.lines().empty() ? "" : log.lines()[0].text);
        // Being busy says nothing about the content. Moving the file here would take a sound store
        // away from the program that is using it.
        EXPECT_TRUE(corruptFilesIn(dir.path()).empty());
        holder.exec("ROLLBACK");
    }
    auto s = open();
    ASSERT_TRUE(isSqlite(s));
    // With the lock gone the same file opens again, and the value written before is still there.
    EXPECT_EQ(s->getInt("Cash"), 900);
}

// --- damaged files -------------------------------------------------------------------

// Writes a sound store with enough keys to span many pages, fully folded into the main
// file (the WAL is gone once the last connection closes).
void writeSoundStore(const fs::path& file, int keys = 400) {
    engine::Log quiet;
    quiet.setEcho(false);
    auto s = SqliteSettings::open(file, quiet);
    // 400 values of 100 characters come to 40,000 bytes, so a cut or overwrite at half the file's
    // size lands well inside the data.
    for (int i = 0; i < keys; ++i) s->setString("key" + std::to_string(i), std::string(100, 'a' + static_cast<char>(i % 26)));
}

// Creates the file when there is none, or changes an existing store behind its back. The
// connection closes on return, so the result is in the main file.
void writeForeign(const fs::path& file, const std::string& sql) {
    RawDatabase raw(file);
    raw.exec(sql);
}

// One way to produce a file that the store must refuse; make writes it at the given path.
struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

// Three groups: files that are not databases, stores of ours that were cut or overwritten, and
// sound databases whose tables or layout version do not fit. The last group shows that being
// readable by SQLite is not enough.
const Damage kDamages[] = {
    {"RandomBytes", [](const fs::path& f) {
         std::string b(8192, '\0');
         uint32_t x = 2463534242u;
         // A shift-and-xor generator with a fixed start value, so the same 8192 bytes are written
         // in each run.
         for (auto& c : b) { x ^= x << 13; x ^= x >> 17; x ^= x << 5; c = static_cast<char>(x); }
         writeFile(f, b);
     }},
    {"PlainText", [](const fs::path& f) { writeFile(f, "this is not a database\n"); }},
    {"HeaderOnlyPartly", [](const fs::path& f) { writeSoundStore(f); fs::resize_file(f, 50); }},
    {"TruncatedToHalf", [](const fs::path& f) { writeSoundStore(f); fs::resize_file(f, fs::file_size(f) / 2); }},
    {"HeaderOverwritten", [](const fs::path& f) {
         writeSoundStore(f);
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // A SQLite file starts with a 16-byte signature, and this text covers exactly that.
         // Opening for both reading and writing keeps the rest of the file.
         io.write("garbage garbage!", 16);
     }},
    {"PageOverwritten", [](const fs::path& f) {
         writeSoundStore(f);
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // The start of the file stays intact, so the damage shows only when pages further in are
         // read.
         io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
         io.write(std::string(4096, '\x5a').data(), 4096);
     }},
    {"ForeignDatabase", [](const fs::path& f) {
         writeForeign(f, "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO players VALUES (1, 'Ada');");
     }},
    {"SameTableNameOtherColumns", [](const fs::path& f) {
         // The table has the right name but "name" and "val" in place of "key" and "value", so
         // looking for the name alone would accept it.
         writeForeign(f, "CREATE TABLE settings (name TEXT, val); INSERT INTO settings VALUES ('Cash', 3);");
     }},
    {"NewerLayoutOfOurs", [](const fs::path& f) { writeSoundStore(f, 3); writeForeign(f, "PRAGMA user_version = 2"); }},
};

class SettingsCorruptFile : public ::testing::TestWithParam<Damage> {
protected:
    SettingsCorruptFile() { log.setEcho(false); }
    TempDirectory dir;
    fs::path file = dir / "settings.sqlite3";
    engine::Log log;
};

TEST_P(SettingsCorruptFile, IsMovedAsideUnchangedAndAFreshStoreStarts) {
    GetParam().make(file);
    const std::string damaged = readFile(file);
    // An empty file would be accepted as a new store and never moved, so the case would check
    // nothing.
    ASSERT_FALSE(damaged.empty());

    auto s = SqliteSettings::open(file, log);
    ASSERT_TRUE(isSqlite(s)) << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_TRUE(s->entries().empty()) << "the fresh store starts from defaults";
    EXPECT_EQ(s->getInt("Cash", 250), 250);

    auto moved = corruptFilesIn(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    const std::string name = moved[0].filename().string();
    // The name carries a date and a time, as in settings.sqlite3.20240305-070809.corrupt.
    EXPECT_TRUE(::testing::internal::RE::FullMatch(name, "settings\\.sqlite3\\.[0-9]{8}-[0-9]{6}\\.corrupt")) << name;
    EXPECT_EQ(readFile(moved[0]), damaged) << "the damaged file must be kept as it was";

    ASSERT_EQ(log.lines().size(), 1u);
    const auto& line = log.lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_NE(line.text.find(file.string() + " is damaged or not ours"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(moved[0].string()), std::string::npos) << line.text;
    // A message from SQLite or the system must not break the warning into several lines.
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << "one log line";

    s->setInt("Cash", 40);
    // Closing and opening again shows that the replacement is a real file at the original path,
    // and that it is not itself taken for damaged.
    s.reset();
    auto again = SqliteSettings::open(file, log);
    EXPECT_EQ(again->getInt("Cash"), 40);
    EXPECT_EQ(log.lines().size(), 1u) << "the fresh store opens cleanly";
}

INSTANTIATE_TEST_SUITE_P(Damages, SettingsCorruptFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsCorruptFiles, ALeftoverWalTravelsWithTheDamagedFileAndIsNotReplayed) {
    TempDirectory dir;
    engine::Log log;
    log.setEcho(false);
    const fs::path file = dir / "settings.sqlite3";
    writeFile(file, "not a database at all, but long enough to have a header.........................");
    fs::path wal = file;
    // SQLite names the log after the database with "-wal" added. += extends the file name, where /
    // would add a path component.
    wal += "-wal";
    writeFile(wal, "leftover log");
    auto s = SqliteSettings::open(file, log);
    ASSERT_TRUE(isSqlite(s));
    auto moved = corruptFilesIn(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    fs::path movedWal = moved[0];
    movedWal += "-wal";
    // Left under its old name, the log would lie beside the fresh database and look like part of
    // it.
    EXPECT_EQ(readFile(movedWal), "leftover log");
    EXPECT_TRUE(s->entries().empty());
}

TEST(SettingsCorruptFiles, AFileNotOursWithAPendingLogIsMovedAsideWithoutFoldingTheLogIn) {
    TempDirectory dir;
    engine::Log log;
    log.setEcho(false);
    const fs::path file = dir / "settings.sqlite3";
    fs::path wal = file;
    wal += "-wal";
    {
        // A later layout of ours, its last changes still only in the WAL.
        writeSoundStore(file, 3);
        RawDatabase raw(file);
        raw.exec("PRAGMA user_version = 2");
        // Stops SQLite from folding the log into the main file by itself, so the insert below
        // stays in the WAL.
        raw.exec("PRAGMA wal_autocheckpoint = 0");
        raw.exec("INSERT INTO settings VALUES ('newer', 2, 'kept only in the log')");
        // Has to come before the block ends, where closing the connection would otherwise fold in
        // the log and delete it.
        raw.noCheckpointOnClose();
    }
    // The test depends on a log being there; without one the comparison of the two files would
    // prove little.
    ASSERT_TRUE(fs::exists(wal));
    // Both files are read before the store sees them. Just opening and closing the database
    // normally could fold the log in and change the main file's bytes.
    const std::string mainBytes = readFile(file), walBytes = readFile(wal);

    auto s = SqliteSettings::open(file, log);
    ASSERT_TRUE(isSqlite(s));
    auto moved = corruptFilesIn(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    fs::path movedWal = moved[0];
    movedWal += "-wal";
    EXPECT_EQ(readFile(moved[0]), mainBytes);
    EXPECT_EQ(readFile(movedWal), walBytes);
    EXPECT_FALSE(s->hasKey("newer"));
}

TEST(SettingsCorruptFiles, TwoDamagedFilesInARowAreBothKept) {
    TempDirectory dir;
    engine::Log log;
    log.setEcho(false);
    const fs::path file = dir / "settings.sqlite3";
    // The store is closed at the end of each round, so the second text overwrites a finished file
    // and not one in use.
    for (const char* garbage : {"first garbage", "second garbage"}) {
        writeFile(file, garbage);  // the fresh store is closed: this damages it again
        auto s = SqliteSettings::open(file, log);
        ASSERT_TRUE(isSqlite(s));
    }
    auto moved = corruptFilesIn(dir.path());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{readFile(moved[0]), readFile(moved[1])};
    // Both moves may fall in the same second and differ by a "-2" alone. As '-' sorts before '.',
    // the later file would then come first by name, so contents are compared in sorted order.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// --- a killed writer ---------------------------------------------------------------------

// Child side: writes keys one by one and reports each write once the store returned from
// it. Never returns.
[[noreturn]] void writeUntilKilled(const fs::path& file, int ackFd) {
    engine::Log log;
    log.setEcho(false);
    auto s = SqliteSettings::open(file, log);
    // _exit skips the exit handlers and buffered output copied from the parent by fork. The
    // different codes show up in the parent's failure message.
    if (!isSqlite(s)) _exit(3);
    for (uint32_t i = 0; i < 1000000; ++i) {
        const std::string key = "key" + std::to_string(i);
        // The type follows from the number, so the parent can work out what was stored from the
        // number alone: 4 gives the float 4.5 and 5 the text "value 5".
        switch (i % 3) {
            case 0: s->setInt(key, static_cast<int>(i)); break;
            case 1: s->setFloat(key, static_cast<float>(i) + 0.5f); break;
            default: s->setString(key, "value " + std::to_string(i)); break;
        }
        // Written after the numbered key and before the acknowledgement, so a number that reaches
        // the parent vouches for both writes.
        s->setInt("latest", static_cast<int>(i));
        if (!log.lines().empty()) _exit(4);  // a write failed: acknowledging it would lie
        // A write this small goes into a pipe in one piece, so a kill cannot leave half a number
        // for the parent to read.
        if (write(ackFd, &i, sizeof i) != sizeof i) _exit(5);
    }
    _exit(0);
}

// The parameter is how many acknowledgements to wait for before the writer is killed.
class SqliteSettingsCrash : public ::testing::TestWithParam<int> {};

TEST_P(SqliteSettingsCrash, EveryAcknowledgedWriteSurvivesSigkill) {
    const uint32_t killAfter = static_cast<uint32_t>(GetParam());
    TempDirectory dir;
    const fs::path file = dir / "settings.sqlite3";
    int fds[2];
    // Created before the fork so that both processes hold its ends; each then closes the one it
    // does not use.
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writeUntilKilled(file, fds[1]);
    }
    // While the parent still held a write end, the read to the end of the pipe would wait forever,
    // even with the child dead.
    close(fds[1]);

    // Every acknowledgement the child managed to send, including those still in the pipe
    // when it died.
    std::vector<uint32_t> acked;
    // With false it stops once killAfter numbers have arrived; with true it reads until the pipe
    // reports its end.
    auto readAcks = [&](bool untilEnd) {
        uint32_t i;
        while ((untilEnd || acked.size() < killAfter) && read(fds[0], &i, sizeof i) == sizeof i) acked.push_back(i);
    };
    readAcks(false);
    kill(child, SIGKILL);
    int status = 0;
    // After this the child is certain to be gone, so nothing more can enter the pipe and its file
    // can be opened without a second writer.
    waitpid(child, &status, 0);
    readAcks(true);
    close(fds[0]);
    // A writer that ended by itself was not interrupted, so the rest of the test would not show
    // what a kill does.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    ASSERT_GE(acked.size(), killAfter);

    engine::Log log;
    log.setEcho(false);
    auto s = SqliteSettings::open(file, log);
    ASSERT_TRUE(isSqlite(s));
    // Recovering from the kill must be silent: the file may not count as damaged, and no warning
    // is expected.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    for (uint32_t i : acked) {
        const std::string key = "key" + std::to_string(i);
        switch (i % 3) {
            case 0: ASSERT_EQ(s->getInt(key, -1), static_cast<int>(i)) << key; break;
            case 1: ASSERT_EQ(s->getFloat(key, -1.0f), static_cast<float>(i) + 0.5f) << key; break;
            default: ASSERT_EQ(s->getString(key), "value " + std::to_string(i)) << key; break;
        }
    }
    // The child may have stored a higher number and died before reporting it, so the value can be
    // ahead of the last acknowledgement but not behind it.
    EXPECT_GE(s->getInt("latest", -1), static_cast<int>(acked.back()));
}

// Kills the writer right after its first acknowledgement, early in the run, and after a few
// thousand writes.
INSTANTIATE_TEST_SUITE_P(KillPoints, SqliteSettingsCrash, ::testing::Values(1, 137, 2000));

// --- moving aside without overwriting --------------------------------------------------

struct TakenNames {
    const char* name;
    std::vector<std::string> taken;  // suffixes after "settings.sqlite3." that already exist
    const char* expected;            // the suffix the file must get
};
void PrintTo(const TakenNames& c, std::ostream* os) { *os << c.name; }

// The plain dated name is tried first, then "-2", "-3" and so on. A name also counts as taken when
// just its "-wal" companion exists, because the moved log would overwrite that file.
const TakenNames kTakenNames[] = {
    {"Free", {}, "20240305-070809.corrupt"},
    {"DatedNameTaken", {"20240305-070809.corrupt"}, "20240305-070809-2.corrupt"},
    {"TwoTaken", {"20240305-070809.corrupt", "20240305-070809-2.corrupt"}, "20240305-070809-3.corrupt"},
    {"OnlyItsWalNameTaken", {"20240305-070809.corrupt-wal"}, "20240305-070809-2.corrupt"},
};

class SettingsMoveAside : public ::testing::TestWithParam<TakenNames> {};

TEST_P(SettingsMoveAside, TakesTheFirstFreeNameAndLeavesTakenOnesAlone) {
    TempDirectory dir;
    const fs::path file = dir / "settings.sqlite3";
    writeFile(file, "damaged");
    fs::path wal = file;
    wal += "-wal";
    writeFile(wal, "damaged wal");
    // Each older file holds its own name as content, so an overwritten or swapped one is noticed
    // below.
    for (const auto& t : GetParam().taken) writeFile(dir / ("settings.sqlite3." + t), "older " + t);

    std::tm when{};
    // tm counts years from 1900 and months from 0, so these fields mean 5 March 2024, 07:08:09,
    // and give 20240305-070809.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    // The time is passed in, so the expected names can be written out in the table.
    auto result = engine::moveAsideAsCorrupt(file, when);
    ASSERT_TRUE(result.moved) << result.error;
    EXPECT_EQ(result.target, dir / ("settings.sqlite3." + std::string(GetParam().expected)));
    EXPECT_EQ(readFile(result.target), "damaged");
    fs::path movedWal = result.target;
    movedWal += "-wal";
    EXPECT_EQ(readFile(movedWal), "damaged wal");
    // Both files must be gone from the old place: a copy left behind would be opened again as the
    // store.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(wal));
    for (const auto& t : GetParam().taken) EXPECT_EQ(readFile(dir / ("settings.sqlite3." + t)), "older " + t);
}

INSTANTIATE_TEST_SUITE_P(Names, SettingsMoveAside, ::testing::ValuesIn(kTakenNames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
