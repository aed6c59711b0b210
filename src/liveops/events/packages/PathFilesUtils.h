#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"

namespace veltrix::events {

/// The framework's two folders: downloadable (content that can be fetched again) under the live-ops resources, and
/// syncable (saved state) under the live-ops saves. A module form works in an event type's own folder under them.
/// Paths are relative; every failure is a result with its message.
class PathFilesUtils {
public:
    static constexpr std::string_view kFolderName = "com.tolvane.events.core";

    static std::string GetRootDirectoryDownloadable();
    static std::string GetRootDirectorySyncable();
    static std::string GetRootDirectoryDownloadable(const std::string& module);
    static std::string GetRootDirectorySyncable(const std::string& module);

    static bool IsFileExistsDownloadable(const std::string& path);
    static bool IsFileExistsSyncable(const std::string& path);
    static bool IsFileExistsDownloadable(const std::string& module, const std::string& path);
    static bool IsFileExistsSyncable(const std::string& module, const std::string& path);

    static bool TryGetFileBytesDownloadable(const std::string& path, Bytes& bytes, std::string& error);
    static bool TryGetFileBytesSyncable(const std::string& path, Bytes& bytes, std::string& error);
    static bool TryGetFileBytesDownloadable(const std::string& module, const std::string& path, Bytes& bytes,
                                            std::string& error);
    static bool TryGetFileBytesSyncable(const std::string& module, const std::string& path, Bytes& bytes,
                                        std::string& error);

    /// True when the file is gone afterwards.
    static bool TryRemoveFileDownloadable(const std::string& path, std::string& error);
    static bool TryRemoveFileSyncable(const std::string& path, std::string& error);
    static bool TryRemoveFileDownloadable(const std::string& module, const std::string& path, std::string& error);
    static bool TryRemoveFileSyncable(const std::string& module, const std::string& path, std::string& error);

    /// Replaces the file in one step, so a cut write leaves the old one.
    static bool TrySaveFileDownloadable(const std::string& path, ByteView bytes, std::string& error);
    static bool TrySaveFileSyncable(const std::string& path, ByteView bytes, std::string& error);
    static bool TrySaveFileDownloadable(const std::string& module, const std::string& path, ByteView bytes,
                                        std::string& error);
    static bool TrySaveFileSyncable(const std::string& module, const std::string& path, ByteView bytes,
                                    std::string& error);

    /// Renames the source over the target, so the target is never a partial copy.
    static bool TryMoveDownloadable(const std::string& from, const std::string& to, std::string& error);
    /// An empty path is the downloadable folder itself; a missing folder counts as removed.
    static bool TryRemoveDirectoryDownloadable(const std::string& path, std::string& error);
};

}  // namespace veltrix::events
