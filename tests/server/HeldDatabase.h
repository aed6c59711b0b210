#pragma once

#include <filesystem>
#include <string>

#include <sqlite3.h>

namespace veltrix::test {

/// Another process's hold on a database, as a backup tool or a viewer takes it: an exclusive lock, which keeps every
/// other connection from reading or writing until it ends.
class HeldDatabase {
public:
    explicit HeldDatabase(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_database);
        sqlite3_exec(_database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_master",
                     nullptr, nullptr, nullptr);
    }
    ~HeldDatabase() {
        sqlite3_exec(_database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(_database);
    }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

private:
    sqlite3* _database = nullptr;
};

}  // namespace veltrix::test
