#include "engine/host/DataFolder.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/HostError.h"

namespace veltrix::engine {
namespace {

namespace fs = std::filesystem;

/// The XDG rules ignore a relative path.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

HostError Unusable(const fs::path& path, int error) {
    return HostError(fmt::format("cannot use the data folder {}: {}", path.string(), std::strerror(error)));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const fs::path data = AbsolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "veltrix";
    if (const fs::path home = AbsolutePathIn("HOME"); !home.empty()) return home / ".local/share/veltrix";
    throw HostError("there is no home folder to keep saves in; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path).lexically_normal()) {
    if (!_path.has_filename()) _path = _path.parent_path();
    std::error_code error;
    fs::create_directories(_path.parent_path(), error);
    if (error) throw Unusable(_path, error.value());
    if (mkdir(_path.c_str(), S_IRWXU) != 0 && errno != EEXIST) throw Unusable(_path, errno);

    // Locking the folder itself leaves no file behind, and the system unlocks it however the program ends.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw Unusable(_path, errno);
    if (access(_path.c_str(), W_OK) == 0 && flock(_lock, LOCK_EX | LOCK_NB) == 0) return;

    const int reason = errno;
    close(_lock);
    if (reason != EWOULDBLOCK) throw Unusable(_path, reason);
    throw HostError(fmt::format("the game is already running on {}; close it, or name another folder with --data-dir",
                                _path.string()));
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace veltrix::engine
