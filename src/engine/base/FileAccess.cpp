#include "engine/base/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrix::engine {
namespace {

constexpr mode_t kNewFileMode = 0666;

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

}  // namespace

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
    // The truncation waits for the checks: an O_TRUNC open would empty a file that is then refused.
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (flags & ~O_TRUNC), kNewFileMode);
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
    // Removing a link removes the link alone. Should another be planted between the two calls, O_EXCL refuses it.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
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
    if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
}

}  // namespace veltrix::engine
