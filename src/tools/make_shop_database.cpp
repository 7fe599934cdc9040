// Builds the shop's initial database from its schema: make_shop_database
// SCHEMA OUTPUT. The database is made beside the output and renamed into
// place, so a failed run leaves no half-made file behind.

#include "platform/SqliteHandles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Reads the whole schema, runs it against a new database under a temporary name, and renames that
// file to the output only once the schema has succeeded and the connection is gone.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_shop_database SCHEMA OUTPUT\n");
        return 2;
    }
    std::ifstream schemaFile(argv[1]);
    if (!schemaFile) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream schema;
    schema << schemaFile.rdbuf();

    const std::filesystem::path output(argv[2]);
    std::filesystem::create_directories(output.parent_path());
    const std::filesystem::path building = output.string() + ".building";
    // A leftover from an interrupted run would already hold tables, and the schema would run on
    // top of them.
    std::filesystem::remove(building);

    int status = SQLITE_ERROR;
    {
        sqlite3 *raw = nullptr;
        const int opened = sqlite3_open_v2(building.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand back a handle even when opening fails, so connection takes it before the
        // check.
        const SqliteConnection connection(raw);
        if (opened != SQLITE_OK) {
            std::fprintf(stderr, "cannot create %s\n", building.c_str());
            return 1;
        }
        char *error = nullptr;
        status = sqlite3_exec(connection.get(), schema.str().c_str(), nullptr, nullptr, &error);
        if (status != SQLITE_OK) {
            std::fprintf(stderr, "schema failed: %s\n", error ? error : "unknown error");
            sqlite3_free(error);
        }
    }
    // Tested outside the block, so connection has ended before the file is removed or renamed.
    if (status != SQLITE_OK) {
        std::filesystem::remove(building);
        return 1;
    }
    std::filesystem::rename(building, output);
    return 0;
}
