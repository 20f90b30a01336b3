#pragma once
// An owned SQLite connection: closed when the handle goes (after any statements left open
// on it are finalised).
#include <memory>

struct sqlite3;

namespace engine {

struct SqliteClose {
    void operator()(sqlite3* db) const;
};

using SqliteDatabase = std::unique_ptr<sqlite3, SqliteClose>;

}  // namespace engine
