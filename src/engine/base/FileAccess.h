#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Opening the files of the data folder, where whoever can write to it, or to an archive of it, may have put anything
/// at a name: a link to a file elsewhere, a second name of one, a pipe or a device. Each call gives a descriptor, or
/// -1 with `errno` set, and none blocks on what stands at the name.
class FileAccess {
public:
    /// Only a regular file is opened, so that a pipe cannot hold the reader and a device cannot feed it for ever;
    /// anything else fails with EINVAL.
    static int OpenForReading(const std::string& path);

    /// `flags` beside O_WRONLY: O_CREAT, O_TRUNC, O_APPEND. A link at the name is not followed (ELOOP), and a file
    /// that has other names, or is no regular file, is refused (EPERM, EINVAL) before anything in it changes.
    static int OpenForWriting(const std::string& path, int flags);

    /// Removes whatever stands at the name and makes a new file there that nobody could have prepared: for a name
    /// fixed in advance, such as a staging one.
    static int CreateFresh(const std::string& path);

    /// The whole of a regular file of at most `maxBytes` (EFBIG beyond it).
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes);

    /// Writes `path` + ".tmp" made fresh and moves it over `path`, so a kill leaves the old text or the new.
    static bool ReplaceText(const std::string& path, std::string_view text);
};

}  // namespace veltrix::engine
