/*
 * Resolves relative paths under two root folders and runs the file operations on them, handing
 * back a failed read, write, move or deletion as false with a message. The single-file methods
 * pick a root and pass it to `Exists`, `Read`, `Remove` or `Save`, which go through `Under` before
 * they touch the disk. The move resolves both of its ends the same way, while removing a directory
 * joins its path itself. Nothing is remembered between calls.
 */
#include "liveops/events/packages/PathFilesUtils.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/files/SafePath.h"

namespace veltrix::events {

using core::Directory;
using core::File;
using core::Path;

namespace {

/// Joins a relative path to a root. A path that would leave the root is refused.
std::optional<std::string> Under(const std::string& root, const std::string& module, const std::string& path,
                                 bool isModuleForm, std::string& error) {
    // The flag tells an empty module name from a call that has no module at all, since the plain
    // forms pass an empty string here too. Without it, a caller's empty module would quietly work
    // in the root folder.
    if (isModuleForm && module.empty()) {
        error = "Submodule path is null";
        return std::nullopt;
    }
    if (path.empty()) {
        error = "File path is null";
        return std::nullopt;
    }
    try {
        // The module is joined to the root first and the path then to the module's folder, so the
        // second join judges the path against that folder and not just against the root. A throw
        // from either join becomes an empty result with its message.
        const std::string folder = isModuleForm ? core::SafePath::Combine(root, module) : root;
        return core::SafePath::Combine(folder, path);
    } catch (const std::exception& exception) {
        error = exception.what();
        return std::nullopt;
    }
}

// The message from `Under` is dropped, so a refused or empty path gives the same false as a file
// that is not there.
bool Exists(const std::string& root, const std::string& module, const std::string& path, bool isModuleForm) {
    std::string error;
    const auto full = Under(root, module, path, isModuleForm, error);
    return full && File::Exists(*full);
}

bool Read(const std::string& root, const std::string& module, const std::string& path, bool isModuleForm, Bytes& bytes,
          std::string& error) {
    // Cleared before anything can fail, so a caller who reuses a buffer never finds the bytes of
    // an earlier read in it after a false result.
    bytes.clear();
    const auto full = Under(root, module, path, isModuleForm, error);
    if (!full) return false;
    // A missing file gets its own fixed message here; the catch below covers a read that throws,
    // for instance when the file vanishes after this check.
    if (!File::Exists(*full)) {
        error = "File not exists";
        return false;
    }
    try {
        bytes = File::ReadAllBytes(*full);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

bool Remove(const std::string& root, const std::string& module, const std::string& path, bool isModuleForm,
            std::string& error) {
    const auto full = Under(root, module, path, isModuleForm, error);
    if (!full) return false;
    try {
        // A file that is already missing skips the deletion and still ends in true, so removing
        // the same path twice succeeds both times.
        if (File::Exists(*full)) File::Delete(*full);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

bool Save(const std::string& root, const std::string& module, const std::string& path, bool isModuleForm,
          ByteView bytes, std::string& error) {
    const auto full = Under(root, module, path, isModuleForm, error);
    if (!full) return false;
    // Checked before the disk is touched: a full path without a folder part has no parent to
    // create, and the call ends with a message.
    if (Path::GetDirectoryName(*full).empty()) {
        error = "Directory is null or empty";
        return false;
    }
    try {
        // The parent has to exist before the write, as on the first save into a module's folder.
        Directory::CreateParentOf(*full);
        File::WriteAtomically(*full, bytes);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

}  // namespace

std::string PathFilesUtils::GetRootDirectoryDownloadable() {
    // Worked out anew on each call from the application's resources folder; the syncable root
    // differs only in starting from the save directory.
    return Path::Combine(core::ApplicationUtils::OpsResources(), kFolderName);
}

std::string PathFilesUtils::GetRootDirectorySyncable() {
    return Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), kFolderName);
}

std::string PathFilesUtils::GetRootDirectoryDownloadable(const std::string& module) {
    return Path::Combine(GetRootDirectoryDownloadable(), module);
}

std::string PathFilesUtils::GetRootDirectorySyncable(const std::string& module) {
    return Path::Combine(GetRootDirectorySyncable(), module);
}

bool PathFilesUtils::IsFileExistsDownloadable(const std::string& path) {
    // The empty module goes with the false flag: `Under` then ignores it and joins the path
    // straight to the root. The other plain forms below do the same.
    return Exists(GetRootDirectoryDownloadable(), {}, path, false);
}
bool PathFilesUtils::IsFileExistsSyncable(const std::string& path) {
    return Exists(GetRootDirectorySyncable(), {}, path, false);
}
bool PathFilesUtils::IsFileExistsDownloadable(const std::string& module, const std::string& path) {
    // With true, an empty module is refused and does not fall back to the root, so the answer is
    // false even if the root holds a file of that name.
    return Exists(GetRootDirectoryDownloadable(), module, path, true);
}
bool PathFilesUtils::IsFileExistsSyncable(const std::string& module, const std::string& path) {
    return Exists(GetRootDirectorySyncable(), module, path, true);
}

bool PathFilesUtils::TryGetFileBytesDownloadable(const std::string& path, Bytes& bytes, std::string& error) {
    return Read(GetRootDirectoryDownloadable(), {}, path, false, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesSyncable(const std::string& path, Bytes& bytes, std::string& error) {
    return Read(GetRootDirectorySyncable(), {}, path, false, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesDownloadable(const std::string& module, const std::string& path, Bytes& bytes,
                                                 std::string& error) {
    return Read(GetRootDirectoryDownloadable(), module, path, true, bytes, error);
}
bool PathFilesUtils::TryGetFileBytesSyncable(const std::string& module, const std::string& path, Bytes& bytes,
                                             std::string& error) {
    return Read(GetRootDirectorySyncable(), module, path, true, bytes, error);
}

bool PathFilesUtils::TryRemoveFileDownloadable(const std::string& path, std::string& error) {
    return Remove(GetRootDirectoryDownloadable(), {}, path, false, error);
}
bool PathFilesUtils::TryRemoveFileSyncable(const std::string& path, std::string& error) {
    return Remove(GetRootDirectorySyncable(), {}, path, false, error);
}
bool PathFilesUtils::TryRemoveFileDownloadable(const std::string& module, const std::string& path, std::string& error) {
    return Remove(GetRootDirectoryDownloadable(), module, path, true, error);
}
bool PathFilesUtils::TryRemoveFileSyncable(const std::string& module, const std::string& path, std::string& error) {
    return Remove(GetRootDirectorySyncable(), module, path, true, error);
}

bool PathFilesUtils::TrySaveFileDownloadable(const std::string& path, ByteView bytes, std::string& error) {
    return Save(GetRootDirectoryDownloadable(), {}, path, false, bytes, error);
}
bool PathFilesUtils::TrySaveFileSyncable(const std::string& path, ByteView bytes, std::string& error) {
    return Save(GetRootDirectorySyncable(), {}, path, false, bytes, error);
}
bool PathFilesUtils::TrySaveFileDownloadable(const std::string& module, const std::string& path, ByteView bytes,
                                             std::string& error) {
    return Save(GetRootDirectoryDownloadable(), module, path, true, bytes, error);
}
bool PathFilesUtils::TrySaveFileSyncable(const std::string& module, const std::string& path, ByteView bytes,
                                         std::string& error) {
    return Save(GetRootDirectorySyncable(), module, path, true, bytes, error);
}

bool PathFilesUtils::TryMoveDownloadable(const std::string& from, const std::string& to, std::string& error) {
    // Taken once, so both ends of the move are resolved against the same root.
    const std::string root = GetRootDirectoryDownloadable();
    const auto source = Under(root, {}, from, false, error);
    if (!source || !File::Exists(*source)) {
        // This message replaces whatever `Under` wrote. When the source path was refused there is
        // no resolved path to show, so the plain join stands in, for the text only.
        error = "from file not exists. path: '" + (source ? *source : Path::Combine(root, from)) + "'";
        return false;
    }
    const auto target = Under(root, {}, to, false, error);
    // Here the message from `Under` stands: an empty `to` is reported as "File path is null", and
    // the source stays where it was.
    if (!target) return false;
    try {
        // A rename does not create missing folders, so without this the first move into a new save
        // folder would fail.
        Directory::CreateParentOf(*target);
        // A rename in place of copy-then-delete: a crash halfway through a copy would leave a cut-off file in the
        // save slot, read later as the whole package.
        File::Move(*source, *target);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

bool PathFilesUtils::TryRemoveDirectoryDownloadable(const std::string& path, std::string& error) {
    const std::string root = GetRootDirectoryDownloadable();
    try {
        // The empty path is sorted out here because this method does not use `Under`, which would
        // refuse it. The effect is wide: an empty argument deletes the whole downloadable folder,
        // the update and save folders of the packages included.
        const std::string folder = path.empty() ? root : core::SafePath::Combine(root, path);
        if (Directory::Exists(folder)) Directory::Delete(folder);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

}  // namespace veltrix::events
