#include "engine/base/FileAccess.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrix::engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewFolderMode = 0777;

// Set at the start of a run and read by the workers' writes.
std::mutex sKeptMutex;
fs::path sKeptFolder;

/// Closes `descriptor` and fails with `error`.
int Refuse(int descriptor, int error) {
    ::close(descriptor);
    errno = error;
    return -1;
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor, text.data(), text.size()));
        if (count < 0) return false;
        text.remove_prefix(count);
    }
    return true;
}

fs::path Normal(const fs::path& path, std::error_code& error) {
    fs::path normal = fs::absolute(path, error).lexically_normal();
    // "a/b/" names the folder b, as "a/b" does.
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal;
}

/// The names that lead from the kept folder, `kept`, to `path`; none for a path that lies elsewhere, or is the kept
/// folder itself.
std::vector<std::string> NamesBelowKeptFolder(const std::string& path, fs::path& kept) {
    {
        const std::scoped_lock lock(sKeptMutex);
        kept = sKeptFolder;
    }
    if (kept.empty() || path.empty()) return {};
    std::error_code error;
    const fs::path full = Normal(path, error);
    if (error) return {};
    std::vector<std::string> names;
    for (const fs::path& name : full.lexically_relative(kept)) {
        if (name == "..") return {};
        if (!name.empty() && name != ".") names.push_back(name.string());
    }
    return names;
}

/// The folder `name` inside `folder`, which it closes; -1 with ELOOP for a link, which is never followed.
int Descend(int folder, const std::string& name) {
    const int inner = ::openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int error = errno;
    struct stat status{};
    if (inner < 0 && error == ENOTDIR && ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode)) {
        error = ELOOP;
    }
    ::close(folder);
    errno = error;
    return inner;
}

/// Removes `name` in `folder` and, for a folder, everything in it, one real folder at a time.
int RemoveTree(int folder, const char* name) {
    if (::unlinkat(folder, name, 0) == 0) return 0;
    if (errno != EISDIR) return -1;
    // O_NOFOLLOW: a link that replaced the folder since the unlink is not entered.
    const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) return -1;
    DIR* listing = ::fdopendir(inner);
    if (listing == nullptr) return Refuse(inner, errno);
    // Listed whole before anything goes, as entries removed during a listing may make it skip others.
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != "..") names.emplace_back(entryName);
    }
    int error = errno;
    for (const std::string& entryName : names) {
        if (RemoveTree(::dirfd(listing), entryName.c_str()) != 0 && errno != ENOENT && error == 0) error = errno;
    }
    ::closedir(listing);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return ::unlinkat(folder, name, AT_REMOVEDIR);
}

int OpenKeptFolder(const fs::path& kept) {
    return ::open(kept.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

void FileAccess::KeepWritesIn(const std::string& folder) {
    std::error_code error;
    fs::path kept = folder.empty() ? fs::path() : Normal(folder, error);
    const std::scoped_lock lock(sKeptMutex);
    sKeptFolder = error ? fs::path(folder) : std::move(kept);
}

FileAccess::Place::Place(const std::string& path) : _folder(AT_FDCWD), _name(path) {
    fs::path kept;
    const std::vector<std::string> names = NamesBelowKeptFolder(path, kept);
    if (names.empty()) return;
    // The kept folder itself, and those above it, are the player's choice and are taken as they are.
    int folder = OpenKeptFolder(kept);
    for (size_t i = 0; folder >= 0 && i + 1 < names.size(); ++i) folder = Descend(folder, names[i]);
    _folder = folder;
    _isOpen = folder >= 0;
    _name = names.back();
}

FileAccess::Place::~Place() {
    if (_folder >= 0) ::close(_folder);
}

int FileAccess::OpenForReading(const std::string& path) {
    // Without O_NONBLOCK the open of a pipe waits for a writer; a regular file ignores it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) return Refuse(descriptor, errno);
    if (!S_ISREG(status.st_mode)) return Refuse(descriptor, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    return descriptor;
}

int FileAccess::OpenForWriting(const std::string& path, int flags) {
    const Place place(path);
    if (!place.IsOpen()) return -1;
    // The truncation waits for the checks: an O_TRUNC open would empty a file that is then refused.
    const int descriptor = ::openat(place.Folder(), place.Name(),
                                    O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (flags & ~O_TRUNC), kNewFileMode);
    if (descriptor < 0) return -1;
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) return Refuse(descriptor, errno);
    if (!S_ISREG(status.st_mode)) return Refuse(descriptor, EINVAL);
    // A second name of a file outside the folder would carry the write there.
    if (status.st_nlink > 1) return Refuse(descriptor, EPERM);
    if ((flags & O_TRUNC) != 0 && ::ftruncate(descriptor, 0) != 0) return Refuse(descriptor, errno);
    return descriptor;
}

int FileAccess::CreateFresh(const std::string& path) {
    const Place place(path);
    if (!place.IsOpen()) return -1;
    // Removing a link removes the link alone. Should another be planted between the two calls, O_EXCL refuses it.
    if (::unlinkat(place.Folder(), place.Name(), 0) != 0 && errno != ENOENT) return -1;
    return ::openat(place.Folder(), place.Name(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
}

int FileAccess::Move(const std::string& from, const std::string& to) {
    const Place source(from);
    if (!source.IsOpen()) return -1;
    const Place target(to);
    if (!target.IsOpen()) return -1;
    return ::renameat(source.Folder(), source.Name(), target.Folder(), target.Name());
}

int FileAccess::Remove(const std::string& path) {
    const Place place(path);
    if (!place.IsOpen()) return -1;
    return ::unlinkat(place.Folder(), place.Name(), 0);
}

int FileAccess::CreateFolders(const std::string& path) {
    fs::path kept;
    const std::vector<std::string> names = NamesBelowKeptFolder(path, kept);
    std::error_code error;
    fs::create_directories(names.empty() ? fs::path(path) : kept, error);
    if (error) {
        errno = error.value();
        return -1;
    }
    if (names.empty()) return 0;
    int folder = OpenKeptFolder(kept);
    for (const std::string& name : names) {
        if (folder < 0) return -1;
        if (::mkdirat(folder, name.c_str(), kNewFolderMode) != 0 && errno != EEXIST) return Refuse(folder, errno);
        folder = Descend(folder, name);
    }
    if (folder < 0) return -1;
    ::close(folder);
    return 0;
}

int FileAccess::RemoveAll(const std::string& path) {
    const Place place(path);
    if (!place.IsOpen()) return errno == ENOENT ? 0 : -1;
    if (RemoveTree(place.Folder(), place.Name()) == 0 || errno == ENOENT) return 0;
    return -1;
}

int FileAccess::SetMode(const std::string& path, mode_t mode) {
    const Place place(path);
    if (!place.IsOpen()) return -1;
    const int descriptor = ::openat(place.Folder(), place.Name(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status{};
    if (::fstat(descriptor, &status) != 0) return Refuse(descriptor, errno);
    if (S_ISLNK(status.st_mode)) return Refuse(descriptor, ELOOP);
    if (!S_ISDIR(status.st_mode) && status.st_nlink > 1) return Refuse(descriptor, EPERM);
    // The descriptor's own entry names the very file checked above, whatever has been put at the name since.
    const std::string opened = "/proc/self/fd/" + std::to_string(descriptor);
    const int result = ::chmod(opened.c_str(), mode);
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return result;
}

std::optional<std::string> FileAccess::ReadText(const std::string& path, size_t maxBytes) {
    const int descriptor = OpenForReading(path);
    if (descriptor < 0) return std::nullopt;
    // One byte past the bound tells a file that is too large, also one that has grown since it was opened.
    std::string text(maxBytes + 1, '\0');
    size_t length = 0;
    while (length < text.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor, text.data() + length, text.size() - length));
        if (count < 0) {
            Refuse(descriptor, errno);
            return std::nullopt;
        }
        if (count == 0) break;
        length += count;
    }
    ::close(descriptor);
    if (length > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

bool FileAccess::ReplaceText(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    const int descriptor = CreateFresh(temporary);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, text);
    if (::close(descriptor) == 0 && written && Move(temporary, path) == 0) return true;
    const int error = errno;
    Remove(temporary);
    errno = error;
    return false;
}

bool FileAccess::IsRefusal(int error) {
    switch (error) {
        // What stands at the name, or its path, is no file to read.
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case EISDIR:
        case EINVAL:
        case ENXIO:
        case ELOOP:
        case EFBIG: return false;
        default: return true;
    }
}

}  // namespace veltrix::engine
