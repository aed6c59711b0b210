#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/files/FileException.h"
#include "engine/base/Bytes.h"
#include "engine/base/DateTime.h"

namespace veltrix::core {

/// Whole-file operations, for any thread. All but `Exists` throw `FileException`, and none creates a folder.
/// Reads take regular files only, and writes follow no link at the file's own name (see `FileAccess`).
class File {
public:
    static constexpr std::string_view kTemporarySuffix = ".tmp";

    /// True for a file, false for a folder or nothing.
    static bool Exists(const std::string& path);
    static int64_t Size(const std::string& path);

    /// Writes are stamped with the game's clock, so file ages follow it.
    static DateTime GetLastWriteTimeUtc(const std::string& path);
    static void SetLastWriteTimeUtc(const std::string& path, DateTime time);

    static Bytes ReadAllBytes(const std::string& path);
    static std::string ReadAllText(const std::string& path);
    /// Hands the file to `consume` in blocks of at most `blockSize` bytes, never holding more than one.
    static void ReadBlocks(const std::string& path, size_t blockSize, const std::function<void(ByteView)>& consume);

    /// Creates or overwrites the file in place: an interrupted write leaves a part of it.
    static void WriteAllBytes(const std::string& path, ByteView bytes);
    static void WriteAllText(const std::string& path, std::string_view text);
    static void AppendBytes(const std::string& path, ByteView bytes);
    /// Removes whatever stands at `path` and writes a new file there, so that a name fixed in advance, such as a
    /// staging one, is never written through.
    static void WriteNewFile(const std::string& path, ByteView bytes);

    /// Writes `path + temporarySuffix` and moves it into place: the file is the old one or the new, never between.
    static void WriteAtomically(const std::string& path, ByteView bytes,
                                std::string_view temporarySuffix = kTemporarySuffix);
    static void WriteTextAtomically(const std::string& path, std::string_view text);

    /// Replaces `to` in one step when it exists.
    static void Move(const std::string& from, const std::string& to);
    static void Copy(const std::string& from, const std::string& to);
    /// A missing file is no failure.
    static void Delete(const std::string& path);
};

}  // namespace veltrix::core
