#pragma once

#include <exception>
#include <istream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/scene/Routine.h"

namespace veltrix::game_services {

/// A failed read or open of a level file. Its message names the file; the kind tells a missing folder or file from
/// one that would not read, and the inner failure is what the system said.
class FileAccessException : public std::runtime_error {
public:
    enum class Kind { DirectoryNotFound, FileNotFound, InputOutput };

    FileAccessException(Kind kind, const std::string& message, std::string fileName, std::exception_ptr inner);

    Kind GetKind() const { return _kind; }
    bool IsNotFound() const { return _kind != Kind::InputOutput; }
    /// Empty but for a missing file.
    const std::string& FileName() const { return _fileName; }
    std::exception_ptr Inner() const { return _inner; }

private:
    Kind _kind;
    std::string _fileName;
    std::exception_ptr _inner;
};

/// Level files, read and written on a worker. A failure is thrown into the awaiting routine.
class FileUtility {
public:
    /// `bytes` belongs to the awaiting routine. Throws `FileAccessException`.
    static Routine ReadAllBytesAsync(std::string path, Bytes* bytes);
    /// Opens at once, on the calling thread; `stream` belongs to the awaiting routine, which closes it by letting it
    /// go. Throws `FileAccessException`.
    static Routine OpenReadAsync(std::string path, std::unique_ptr<std::istream>* stream);
    /// Written as `WriteAllBytesAtomic` does, since a plain write cut short by a kill left a truncated pack behind.
    /// A failure is passed on as it came.
    static Routine WriteAllBytesAsync(std::string path, Bytes bytes);

    /// Creates the folder, writes beside the file and renames over it, so that a kill never leaves it missing.
    static void WriteAllBytesAtomic(const std::string& path, ByteView bytes);

    /// Reads until `count` bytes arrived at `offset` of the buffer or the stream has no more; the number read.
    static size_t ReadExact(std::istream& stream, std::span<uint8_t> buffer, size_t offset, size_t count);
    /// The failure of a shipped file that the platform's own request could not fetch.
    static FileAccessException StreamingAssetMissing(const std::string& requestPath, const std::string& errorText);

    static bool LocalFileExists(const std::string& path);
    /// A missing file is no failure.
    static void Delete(const std::string& path);

    /// The path as it is read: "\" becomes "/" in the part that names a file inside one of the game's own folders
    /// (the packs' names, written on Windows), never in those folders, whose names may hold a backslash of their own.
    static std::string RequestPath(const std::string& path);
};

}  // namespace veltrix::game_services
