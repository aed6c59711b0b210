#include "game_services/level_supply/FileUtility.h"

#include <array>
#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Outcome.h"

namespace veltrix::game_services {

namespace {

using Kind = FileAccessException::Kind;

constexpr size_t kOpenBufferBytes = 65536;

Routine OnWorker(std::function<void()> work) {
    const Outcome<std::exception_ptr> failure;
    const auto attempt = [work = std::move(work)]() -> std::exception_ptr {
        try {
            work();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    };
    Workers::Compute<std::exception_ptr>(attempt, failure.Setter());
    co_await failure.Arrival();
    if (*failure) std::rethrow_exception(*failure);
}

/// The failure that callers are given for what the system refused; `action` is "Reading" or "Open".
FileAccessException Named(const core::FileException& failure, const std::string& path, std::string_view action) {
    const std::exception_ptr inner = std::make_exception_ptr(failure);
    if (!failure.IsNotFound()) {
        return {Kind::InputOutput,
                fmt::format("[Assets Ctrl] {} error (System.IO): {} | {}", action, path, failure.what()),
                {},
                inner};
    }
    if (!core::Directory::Exists(core::Path::GetDirectoryName(path))) {
        return {Kind::DirectoryNotFound, "[Assets Ctrl] Directory not found (System.IO): " + path, {}, inner};
    }
    return {Kind::FileNotFound, "[Assets Ctrl] File not found (System.IO): " + path, path, inner};
}

/// Reads through a buffer of its own size.
class BufferedFile final : public std::ifstream {
public:
    explicit BufferedFile(const std::string& path) {
        rdbuf()->pubsetbuf(_buffer.data(), static_cast<std::streamsize>(_buffer.size()));
        open(path, std::ios::binary | std::ios::in);
    }

private:
    std::array<char, kOpenBufferBytes> _buffer;
};

}  // namespace

FileAccessException::FileAccessException(Kind kind, const std::string& message, std::string fileName,
                                         std::exception_ptr inner)
    : std::runtime_error(message), _kind(kind), _fileName(std::move(fileName)), _inner(std::move(inner)) {}

std::string FileUtility::RequestPath(const std::string& path) {
    // Replaced in the whole path, a backslash in the data folder's own name sent every read of a downloaded pack to
    // another folder, and the pack was never used.
    std::string_view folder;
    for (const std::string& each : {core::ApplicationUtils::PersistentDirectory(),
                                    core::ApplicationUtils::AssetsDirectory(), BuiltInAssets::Root().string()}) {
        if (!each.empty() && each.size() > folder.size() && path.size() > each.size() && path.starts_with(each) &&
            path[each.size()] == '/') {
            folder = std::string_view(path).substr(0, each.size());
        }
    }
    if (folder.empty()) return path;
    return std::string(folder) + ReplaceAll(path.substr(folder.size()), "\\", "/");
}

// The shipped files lie in a plain folder on this desktop, so they are read like any other file; only a package that
// the file system cannot open would need the platform's own request, and `StreamingAssetMissing` is its failure.
Routine FileUtility::ReadAllBytesAsync(std::string path, Bytes* bytes) {
    // The routine may be gone before the worker is done.
    const auto read = std::make_shared<Bytes>();
    co_await OnWorker([read, requestPath = RequestPath(path)] {
        try {
            *read = core::File::ReadAllBytes(requestPath);
        } catch (const core::FileException& failure) {
            throw Named(failure, requestPath, "Reading");
        }
    });
    *bytes = std::move(*read);
}

Routine FileUtility::OpenReadAsync(std::string path, std::unique_ptr<std::istream>* stream) {
    const std::string requestPath = RequestPath(path);
    errno = 0;
    auto file = std::make_unique<BufferedFile>(requestPath);
    if (!file->is_open()) {
        const int error = errno != 0 ? errno : EIO;
        throw Named(core::FileException("open", requestPath, error), requestPath, "Open");
    }
    *stream = std::move(file);
    co_return;
}

Routine FileUtility::WriteAllBytesAsync(std::string path, Bytes bytes) {
    return OnWorker([path = std::move(path), bytes = std::move(bytes)] { WriteAllBytesAtomic(path, bytes); });
}

void FileUtility::WriteAllBytesAtomic(const std::string& path, ByteView bytes) {
    core::Directory::CreateParentOf(path);
    core::File::WriteAtomically(path, bytes);
}

size_t FileUtility::ReadExact(std::istream& stream, std::span<uint8_t> buffer, size_t offset, size_t count) {
    if (offset > buffer.size()) return 0;
    count = std::min(count, buffer.size() - offset);
    size_t total = 0;
    while (total < count) {
        stream.read(reinterpret_cast<char*>(buffer.data() + offset + total),
                    static_cast<std::streamsize>(count - total));
        const auto read = static_cast<size_t>(stream.gcount());
        if (read == 0) break;
        total += read;
    }
    return total;
}

FileAccessException FileUtility::StreamingAssetMissing(const std::string& requestPath, const std::string& errorText) {
    return {Kind::FileNotFound,
            fmt::format("[Assets Ctrl] Cannot read from StreamingAssets (UWR): {} | Error: {}", requestPath, errorText),
            requestPath, nullptr};
}

bool FileUtility::LocalFileExists(const std::string& path) {
    return core::File::Exists(path);
}

void FileUtility::Delete(const std::string& path) {
    core::File::Delete(path);
}

}  // namespace veltrix::game_services
