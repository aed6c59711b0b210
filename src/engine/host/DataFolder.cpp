#include "engine/host/DataFolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/HostError.h"

namespace veltrix::engine {
namespace {

namespace fs = std::filesystem;

/// The name of the folder that the game makes for itself inside one that holds other things.
constexpr const char* kOwnFolderName = "veltrix";
/// What the game keeps at the top of its folder: saves, downloads, caches, preferences, the native modules' and the
/// back end's records. A folder that holds only these (some put there before a first start, as a restored backup does)
/// is the game's own.
constexpr std::string_view kOwnEntries[] = {"files", "TolvaneData", "cache", "native", "server", "preferences.json"};

/// The XDG rules ignore a relative path.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

HostError Unusable(const fs::path& path, int error) {
    return HostError(fmt::format("cannot use the data folder {}: {}", path.string(), std::strerror(error)));
}

bool IsSameFolder(const fs::path& path, const fs::path& other) {
    std::error_code error;
    return !other.empty() && fs::equivalent(path, other, error);
}

fs::path UsersHome() {
    const passwd* user = getpwuid(geteuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

/// The root, a home folder, or any folder that already holds things that are not the game's would get the game's
/// folders beside the user's own.
bool HoldsOtherThings(const fs::path& path) {
    if (path == path.root_path() || IsSameFolder(path, AbsolutePathIn("HOME")) || IsSameFolder(path, UsersHome())) {
        return true;
    }
    std::error_code error;
    if (!fs::is_directory(path, error)) return false;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (std::find(std::begin(kOwnEntries), std::end(kOwnEntries), name) == std::end(kOwnEntries)) return true;
    }
    return false;
}

/// A group of one: the user's own, named after them and listing nobody else.
bool IsPrivateGroup(gid_t id) {
    const group* found = getgrgid(id);
    const passwd* user = getpwuid(geteuid());
    if (!found || !user || std::strcmp(found->gr_name, user->pw_name) != 0) return false;
    for (char** member = found->gr_mem; *member; ++member) {
        if (std::strcmp(*member, user->pw_name) != 0) return false;
    }
    return true;
}

/// Saves in a folder that others may change can be replaced by links that carry the game's writes elsewhere, and
/// saves that root writes into a user's folder are the user's no more. Empty for a folder that is the user's alone.
std::string WhyNotPrivate(const fs::path& path, int descriptor) {
    struct stat folder{};
    if (fstat(descriptor, &folder) != 0) return Unusable(path, errno).what();
    if (folder.st_uid != geteuid()) {
        return fmt::format("the data folder {} belongs to another user; name a folder of your own with --data-dir",
                           path.string());
    }
    if ((folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && !IsPrivateGroup(folder.st_gid))) {
        return fmt::format(
            "others may write to the data folder {}; make it private (chmod 700) or name another "
            "folder with --data-dir",
            path.string());
    }
    return "";
}

/// The folder's descriptor, locked for this program alone; -1 with `errno` set when it cannot be locked.
int Lock(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    if (access(path.c_str(), W_OK) == 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return -1;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const fs::path data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "veltrix";
    if (const fs::path home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/veltrix";
    throw HostError("there is no home folder to keep saves in; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path).lexically_normal()) {
    if (!_path.has_filename() && _path != _path.root_path()) _path = _path.parent_path();
    if (HoldsOtherThings(_path)) _path /= kOwnFolderName;
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    if (error) throw Unusable(_path, error.value());
    if (mkdir(_path.c_str(), S_IRWXU) != 0 && errno != EEXIST) throw Unusable(_path, errno);

    // Locking the folder itself leaves no file behind, and the system unlocks it however the program ends.
    _lock = Lock(_path);
    if (_lock < 0 && errno == EWOULDBLOCK) {
        throw HostError(fmt::format(
            "the game is already running on {}; close it, or name another folder with --data-dir", _path.string()));
    }
    if (_lock < 0) throw Unusable(_path, errno);
    if (const std::string why = WhyNotPrivate(_path, _lock); !why.empty()) {
        close(_lock);
        throw HostError(why);
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

// The lock holds the folder, not its name: a copy moved in under the name is free for a second program, which would
// mix its records with ours.
bool DataFolder::Follow() {
    struct stat held{};
    struct stat named{};
    if (fstat(_lock, &held) != 0) return false;
    if (stat(_path.c_str(), &named) == 0 && IsSameFile(held, named)) return true;
    const int moved = Lock(_path);
    if (moved < 0) return false;
    if (!WhyNotPrivate(_path, moved).empty()) {
        close(moved);
        return false;
    }
    close(std::exchange(_lock, moved));
    return true;
}

}  // namespace veltrix::engine
