#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Opening the files of the data folder, where whoever can write to it, or to an archive of it, may have put anything
/// at a name: a link to a file or a folder elsewhere, a second name of one, a pipe or a device. Each call gives a
/// descriptor, or -1 with `errno` set, and none blocks on what stands at the name.
class FileAccess {
public:
    /// Below `folder`, every write reaches its file through real folders only: a link put in place of one would carry
    /// the write out of it, and is refused (ELOOP). Paths elsewhere are taken as they are; empty keeps nothing.
    static void KeepWritesIn(const std::string& folder);

    /// The folder that holds a file, open for the system's *at calls, and the file's name in it. Below the kept
    /// folder each folder on the way is opened in turn without following a link; elsewhere the path is used whole.
    class Place {
    public:
        explicit Place(const std::string& path);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        /// False, with `errno` set, when a folder on the way is missing, a link or no folder.
        bool IsOpen() const { return _isOpen; }
        int Folder() const { return _folder; }
        const char* Name() const { return _name.c_str(); }

    private:
        int _folder;
        bool _isOpen = true;
        std::string _name;
    };

    /// Only a regular file is opened, so that a pipe cannot hold the reader and a device cannot feed it for ever;
    /// anything else fails with EINVAL.
    static int OpenForReading(const std::string& path);

    /// `flags` beside O_WRONLY: O_CREAT, O_TRUNC, O_APPEND. A link at the name is not followed (ELOOP), and a file
    /// that has other names, or is no regular file, is refused (EPERM, EINVAL) before anything in it changes.
    static int OpenForWriting(const std::string& path, int flags);

    /// Removes whatever stands at the name and makes a new file there that nobody could have prepared: for a name
    /// fixed in advance, such as a staging one.
    static int CreateFresh(const std::string& path);

    /// Renames and removals, 0 or -1 with `errno`; a link at the name itself is what is moved or removed.
    static int Move(const std::string& from, const std::string& to);
    static int Remove(const std::string& path);
    /// Makes the folder and any missing above it.
    static int CreateFolders(const std::string& path);
    /// Removes the file or the folder with all it holds; nothing at the name is no failure. A link, at the name or
    /// anywhere inside, is removed as a link and never entered.
    static int RemoveAll(const std::string& path);
    /// Sets the permission bits of the file or folder at the name; a link there is refused (ELOOP), and so is a file
    /// with other names (EPERM), whose mode is that of a file elsewhere.
    static int SetMode(const std::string& path, mode_t mode);

    /// The whole of a regular file of at most `maxBytes` (EFBIG beyond it).
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes);

    /// Writes `path` + ".tmp" made fresh and moves it over `path`, so a kill leaves the old text or the new.
    static bool ReplaceText(const std::string& path, std::string_view text);

    /// Whether a failed open's `error` is the system refusing a file that may hold sound data (no permission, an I/O
    /// fault, too many open files), rather than there being no readable file at the name.
    static bool IsRefusal(int error);
};

}  // namespace veltrix::engine
