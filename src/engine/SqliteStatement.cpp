/*
 * Owns one SQLite statement handle and forwards to the C API: prepare compiles the SQL, the binds
 * fill its parameters, step runs it, the column calls read the current row and reset readies it
 * for another round. The handle is null before a successful prepare and after being moved from.
 */
#include "engine/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { finalize(); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Releases the handle held so far, which the next line would otherwise overwrite and leak.
        finalize();
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

void SqliteStatement::finalize() {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

int SqliteStatement::prepare(sqlite3* db, std::string_view sql) {
    // An earlier statement goes first, as SQLite overwrites stmt_. On an error it stores null
    // there, so operator bool then reads false.
    finalize();
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &stmt_, nullptr);
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // A non-null pointer even for an empty view, or SQLite would bind NULL instead of "".
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::bindInt(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
void SqliteStatement::bindDouble(int index, double value) { sqlite3_bind_double(stmt_, index, value); }
void SqliteStatement::bindNull(int index) { sqlite3_bind_null(stmt_, index); }

int SqliteStatement::step() { return sqlite3_step(stmt_); }

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings; without this, pointers to the caller's text would stay
    // bound.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }
int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Asked after sqlite3_column_text, which may convert the value: an integer 42 becomes two
    // bytes of text.
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (!text || bytes <= 0) return {};
    return std::string(text, static_cast<size_t>(bytes));
}

}  // namespace engine
