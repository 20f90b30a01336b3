#pragma once
// One prepared SQLite statement, kept for the life of its owner and reused: values reach
// the SQL only through bound parameters.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Prepares `sql` for repeated use; returns the SQLite result code.
    int prepare(sqlite3* db, std::string_view sql);
    explicit operator bool() const { return stmt_ != nullptr; }

    // Parameters are numbered from 1. Text is bound without a copy: it must outlive the
    // step, which every caller's scope guarantees (the bindings are cleared on reset).
    void bindText(int index, std::string_view text);
    void bindInt(int index, int64_t value);
    void bindDouble(int index, double value);
    void bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Ready for the next use: rewinds and drops the bindings.
    void reset();

    // Columns are numbered from 0.
    int columnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
    int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;  // every byte, embedded NULs included

private:
    void finalize();
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope that used it ends, whatever path it leaves by.
class StatementUse {
public:
    explicit StatementUse(SqliteStatement& s) : s_(s) {}
    ~StatementUse() { s_.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    SqliteStatement* operator->() { return &s_; }

private:
    SqliteStatement& s_;
};

}  // namespace engine
