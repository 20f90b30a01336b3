#include "engine/SqliteSettings.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/MemorySettings.h"
#include "engine/MoveAside.h"

namespace engine {

namespace {

// Marks the file as ours ("TRNS"), so a database of something else is never taken for it.
constexpr int kApplicationId = 0x54524E53;
constexpr int kSchemaVersion = 1;

// `type` is the StoredType; `value` holds an INTEGER, a REAL (NULL for a NaN, which SQLite
// cannot store as a REAL) or TEXT, never anything else.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE settings ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value CHECK ((type = 0 AND typeof(value) = 'integer') OR"
    "               (type = 1 AND typeof(value) IN ('real', 'null')) OR"
    "               (type = 2 AND typeof(value) = 'text'))"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1414680147;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1414680147);

constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

int typeCode(StoredType t) {
    switch (t) {
        case StoredType::Int: return kIntType;
        case StoredType::Float: return kFloatType;
        case StoredType::String: return kStringType;
    }
    return -1;
}

// Same text as the memory store, so reports read alike whichever store is in use.
std::string floatText(float f) {
    std::ostringstream s;
    s.precision(9);
    s << f;
    return s.str();
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// What looking at an existing file found.
enum class Verdict { Ready, Damaged, Unavailable };

struct Probe {
    Verdict verdict = Verdict::Unavailable;
    std::string reason;
};

// One line, of a readable length, for the log.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    constexpr size_t kMax = 300;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// Codes that say the bytes are wrong, as opposed to the file being busy or unreachable.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           rc == SQLITE_IOERR_SHORT_READ;
}

std::string errorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty() || text == "not an error") text = sqlite3_errstr(rc);
    return text;
}

Probe failed(sqlite3* db, int rc) {
    return {isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable, errorText(db, rc)};
}

// Runs `sql` (no parameters) and keeps the first column of the first row.
int queryFirst(sqlite3* db, const char* sql, std::string* text, int64_t* number) {
    SqliteStatement q;
    int rc = q.prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    rc = q.step();
    if (rc == SQLITE_ROW) {
        if (text) *text = q.columnText(0);
        if (number) *number = q.columnInt(0);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int columnNames(sqlite3* db, std::string& names) {
    SqliteStatement q;
    int rc = q.prepare(db, "PRAGMA table_info(settings)");
    if (rc != SQLITE_OK) return rc;
    while ((rc = q.step()) == SQLITE_ROW) names += (names.empty() ? "" : ",") + q.columnText(1);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads the file without writing to it, and sets up a blank one.
Probe inspect(sqlite3* db) {
    int64_t tables = 0, appId = 0, version = 0;
    // The first read parses the header: garbage and truncated headers are refused here.
    int rc = queryFirst(db, "SELECT count(*) FROM sqlite_master", nullptr, &tables);
    if (rc == SQLITE_OK) rc = queryFirst(db, "PRAGMA application_id", nullptr, &appId);
    if (rc == SQLITE_OK) rc = queryFirst(db, "PRAGMA user_version", nullptr, &version);
    if (rc != SQLITE_OK) return failed(db, rc);

    if (tables == 0 && appId == 0 && version == 0) {
        // A new or empty file: nothing in it to lose.
        rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Probe p = failed(db, rc);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return p;
        }
        return {Verdict::Ready, ""};
    }
    if (appId != kApplicationId)
        return {Verdict::Damaged, "a database of something else (application id " + std::to_string(appId) + ")"};
    if (version != kSchemaVersion)
        return {Verdict::Damaged, "unknown stored-settings layout version " + std::to_string(version)};
    std::string names;
    rc = columnNames(db, names);
    if (rc != SQLITE_OK) return failed(db, rc);
    if (names != "key,type,value") return {Verdict::Damaged, "unexpected settings table (" + names + ")"};

    std::string check;
    rc = queryFirst(db, "PRAGMA quick_check", &check, nullptr);
    if (rc != SQLITE_OK) return failed(db, rc);
    if (check != "ok") return {Verdict::Damaged, "integrity check failed: " + oneLine(check)};
    return {Verdict::Ready, ""};
}

// Opens and inspects `file`; on Ready, `out` holds a connection configured for use.
Probe openExisting(const std::filesystem::path& file, const SqliteSettings::Options& options, SqliteDatabase& out) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    const bool exists = !ec && std::filesystem::exists(status);
    if (exists && !std::filesystem::is_regular_file(status)) return {Verdict::Unavailable, "not a regular file"};

    int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    SqliteDatabase db(raw);
    if (rc != SQLITE_OK) return {Verdict::Unavailable, errorText(raw, rc)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, options.busyTimeoutMs);
    // Closing a damaged database must not fold its WAL into it: the file is moved aside as
    // it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Probe p = inspect(raw);
    if (p.verdict != Verdict::Ready) return p;

    rc = sqlite3_exec(raw, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // NORMAL, not FULL: in WAL mode a commit has written its frames to the WAL file before
    // it returns, so once the call returns the data is in the kernel and a crash or SIGKILL
    // of the game cannot lose it. What NORMAL gives up is only the fsync per commit, which
    // guards against power loss or an OS crash (the last commits may then roll back, the
    // file stays sound); that fsync would cost milliseconds on every set.
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(raw, rc);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out = std::move(db);
    return p;
}

}  // namespace

std::unique_ptr<StoredSettings> SqliteSettings::open(const std::filesystem::path& file, Log& log) {
    return open(file, log, Options{});
}

std::unique_ptr<StoredSettings> SqliteSettings::open(const std::filesystem::path& file, Log& log,
                                                     const Options& options) {
    auto inMemory = [&](const std::string& why) -> std::unique_ptr<StoredSettings> {
        log.warning("Stored settings: cannot use " + file.string() + " (" + why +
                    "); keeping settings in memory only, they will be lost when the game exits");
        return std::make_unique<MemorySettings>();
    };
    auto ready = [&](SqliteDatabase db) -> std::unique_ptr<StoredSettings> {
        std::unique_ptr<SqliteSettings> s(new SqliteSettings(std::move(db), file, log));
        if (!s->prepareStatements()) return inMemory(errorText(s->db_.get(), sqlite3_errcode(s->db_.get())));
        return s;
    };

    SqliteDatabase db;
    Probe p = openExisting(file, options, db);
    if (p.verdict == Verdict::Ready) return ready(std::move(db));
    if (p.verdict == Verdict::Unavailable) return inMemory(p.reason);

    // The inspecting connection is closed by now, without folding a WAL into the file.
    MovedAside aside = moveAsideAsCorrupt(file, localTimeNow());
    if (!aside.moved) {
        return inMemory("it is damaged (" + p.reason + ") and could not be moved aside: " + aside.error +
                        "; the file is left as it is");
    }
    log.warning("Stored settings file " + file.string() + " is damaged or not ours (" + p.reason + "); moved it to " +
                aside.target.string() + " and started from defaults" +
                (aside.error.empty() ? "" : " (" + aside.error + ")"));
    Probe fresh = openExisting(file, options, db);
    if (fresh.verdict == Verdict::Ready) return ready(std::move(db));
    return inMemory("a fresh database could not be created: " + fresh.reason);
}

SqliteSettings::SqliteSettings(SqliteDatabase db, std::filesystem::path file, Log& log)
    : db_(std::move(db)), file_(std::move(file)), log_(log) {}

SqliteSettings::~SqliteSettings() = default;

bool SqliteSettings::prepareStatements() {
    sqlite3* db = db_.get();
    return select_.prepare(db, "SELECT type, value FROM settings WHERE key = ?1") == SQLITE_OK &&
           exists_.prepare(db, "SELECT 1 FROM settings WHERE key = ?1") == SQLITE_OK &&
           all_.prepare(db, "SELECT key, type, value FROM settings ORDER BY key") == SQLITE_OK &&
           upsert_.prepare(db,
                           "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") ==
               SQLITE_OK &&
           delete_.prepare(db, "DELETE FROM settings WHERE key = ?1") == SQLITE_OK &&
           deleteAll_.prepare(db, "DELETE FROM settings") == SQLITE_OK;
}

void SqliteSettings::warn(std::string_view what, std::string_view key, int rc) const {
    log_.warning("Stored settings: could not " + std::string(what) + (key.empty() ? "" : " " + quoted(key)) +
                 " in " + file_.string() + ": " + errorText(db_.get(), rc));
}

bool SqliteSettings::lookUp(StatementUse& use, std::string_view key, StoredType type) const {
    use->bindText(1, key);
    const int rc = use->step();
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        warn("read", key, rc);
        return false;
    }
    return use->columnInt(0) == typeCode(type);
}

int SqliteSettings::getInt(std::string_view key, int def) const {
    StatementUse q(select_);
    if (!lookUp(q, key, StoredType::Int) || q->columnType(1) != SQLITE_INTEGER) return def;
    const int64_t v = q->columnInt(1);
    if (v < INT_MIN || v > INT_MAX) return def;  // written by something else: not an int of ours
    return static_cast<int>(v);
}

float SqliteSettings::getFloat(std::string_view key, float def) const {
    StatementUse q(select_);
    if (!lookUp(q, key, StoredType::Float)) return def;
    if (q->columnType(1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (q->columnType(1) != SQLITE_FLOAT) return def;
    return static_cast<float>(q->columnDouble(1));
}

std::string SqliteSettings::getString(std::string_view key, std::string_view def) const {
    StatementUse q(select_);
    if (!lookUp(q, key, StoredType::String) || q->columnType(1) != SQLITE_TEXT) return std::string(def);
    return q->columnText(1);
}

void SqliteSettings::commit(StatementUse& use, std::string_view what, std::string_view key) {
    const int rc = use->step();
    if (rc != SQLITE_DONE) warn(what, key, rc);
}

void SqliteSettings::setInt(std::string_view key, int value) {
    StatementUse q(upsert_);
    q->bindText(1, key);
    q->bindInt(2, kIntType);
    q->bindInt(3, value);
    commit(q, "save", key);
}

void SqliteSettings::setFloat(std::string_view key, float value) {
    StatementUse q(upsert_);
    q->bindText(1, key);
    q->bindInt(2, kFloatType);
    if (std::isnan(value)) q->bindNull(3);
    else q->bindDouble(3, value);
    commit(q, "save", key);
}

void SqliteSettings::setString(std::string_view key, std::string_view value) {
    StatementUse q(upsert_);
    q->bindText(1, key);
    q->bindInt(2, kStringType);
    q->bindText(3, value);
    commit(q, "save", key);
}

bool SqliteSettings::hasKey(std::string_view key) const {
    StatementUse q(exists_);
    q->bindText(1, key);
    const int rc = q->step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) warn("look up", key, rc);
    return rc == SQLITE_ROW;
}

void SqliteSettings::deleteKey(std::string_view key) {
    StatementUse q(delete_);
    q->bindText(1, key);
    commit(q, "delete", key);
}

void SqliteSettings::deleteAll() {
    StatementUse q(deleteAll_);
    commit(q, "delete every key", "");
}

std::vector<StoredSettings::Entry> SqliteSettings::entries() const {
    std::vector<Entry> out;
    StatementUse q(all_);
    int rc;
    while ((rc = q->step()) == SQLITE_ROW) {
        std::string key = q->columnText(0);
        const int64_t type = q->columnInt(1);
        const int valueType = q->columnType(2);
        if (type == kIntType && valueType == SQLITE_INTEGER) {
            out.push_back({std::move(key), StoredType::Int, std::to_string(q->columnInt(2))});
        } else if (type == kFloatType && (valueType == SQLITE_FLOAT || valueType == SQLITE_NULL)) {
            const float f = valueType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                     : static_cast<float>(q->columnDouble(2));
            out.push_back({std::move(key), StoredType::Float, floatText(f)});
        } else if (type == kStringType && valueType == SQLITE_TEXT) {
            out.push_back({std::move(key), StoredType::String, q->columnText(2)});
        }
    }
    if (rc != SQLITE_DONE) warn("list the keys", "", rc);
    return out;
}

}  // namespace engine
