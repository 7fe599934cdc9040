#pragma once

#include <sqlite3.h>

#include <memory>

// Owning handles of SQLite's connection and statement: a connection is
// closed and a statement finalized however the code that made it ends.
struct SqliteConnectionCloser {
    void operator()(sqlite3 *connection) const { sqlite3_close(connection); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;
