#pragma once

#include <filesystem>
#include <string>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// A folder that takes no writes while this lives: by its modes, or for root, whom modes do not stop, by a read-only
/// mount of the folder over itself.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path path) : _path(std::move(path)) {
        if (geteuid() != 0) {
            for (const auto& entry : std::filesystem::directory_iterator(_path)) chmod(entry.path().c_str(), 0444);
            _isReadOnly = chmod(_path.c_str(), 0555) == 0;
            return;
        }
        _isMounted = mount(_path.c_str(), _path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        _isReadOnly =
            _isMounted && mount(nullptr, _path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder() {
        // Detached, as a store may still hold a file open in it.
        if (_isMounted) umount2(_path.c_str(), MNT_DETACH);
        if (geteuid() == 0) return;
        chmod(_path.c_str(), 0755);
        for (const auto& entry : std::filesystem::directory_iterator(_path)) chmod(entry.path().c_str(), 0644);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool IsReadOnly() const { return _isReadOnly; }

private:
    std::filesystem::path _path;
    bool _isMounted = false;
    bool _isReadOnly = false;
};

}  // namespace veltrix::test
