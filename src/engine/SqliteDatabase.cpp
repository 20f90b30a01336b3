#include "engine/SqliteDatabase.h"

#include <sqlite3.h>

namespace engine {

// close_v2 waits for outstanding statements instead of failing with SQLITE_BUSY.
void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

}  // namespace engine
