/*
 * Gives an event type file access by paths relative to its own module directory. Each file
 * operation adds the stored directory and forwards to the `PathFilesUtils` function of the same
 * name, once for syncable and once for downloadable files. The result and the error text are those
 * of that function. The only state is the directory, so `Initialize` has to run before any file
 * operation.
 */
#pragma once

#include <string>

#include "liveops/events/packages/PathFilesUtils.h"

namespace veltrix::events {

/// An event type's own files, in its folder under the framework's two folders.
class CommonEventBinaryFilesProvider {
public:
    virtual ~CommonEventBinaryFilesProvider() = default;

    // The directory is private and set nowhere else, so an override has to call this one for the
    // forwarding methods below to use the right folder.
    virtual void Initialize(std::string moduleDirectory) { _moduleDirectory = std::move(moduleDirectory); }
    const std::string& ModuleDirectory() const { return _moduleDirectory; }

    virtual bool IsFileExistsSyncable(const std::string& path) const {
        return PathFilesUtils::IsFileExistsSyncable(_moduleDirectory, path);
    }
    virtual bool IsFileExistsDownloadable(const std::string& path) const {
        return PathFilesUtils::IsFileExistsDownloadable(_moduleDirectory, path);
    }
    virtual bool TryGetFileBytesSyncable(const std::string& path, Bytes& bytes, std::string& error) const {
        return PathFilesUtils::TryGetFileBytesSyncable(_moduleDirectory, path, bytes, error);
    }
    virtual bool TryGetFileBytesDownloadable(const std::string& path, Bytes& bytes, std::string& error) const {
        return PathFilesUtils::TryGetFileBytesDownloadable(_moduleDirectory, path, bytes, error);
    }
    virtual bool TryRemoveFileSyncable(const std::string& path, std::string& error) const {
        return PathFilesUtils::TryRemoveFileSyncable(_moduleDirectory, path, error);
    }
    virtual bool TryRemoveFileDownloadable(const std::string& path, std::string& error) const {
        return PathFilesUtils::TryRemoveFileDownloadable(_moduleDirectory, path, error);
    }
    // `bytes` is a view: the caller keeps the data alive during the call.
    virtual bool TrySaveFileSyncable(const std::string& path, ByteView bytes, std::string& error) const {
        return PathFilesUtils::TrySaveFileSyncable(_moduleDirectory, path, bytes, error);
    }
    virtual bool TrySaveFileDownloadable(const std::string& path, ByteView bytes, std::string& error) const {
        return PathFilesUtils::TrySaveFileDownloadable(_moduleDirectory, path, bytes, error);
    }

private:
    std::string _moduleDirectory;
};

}  // namespace veltrix::events
