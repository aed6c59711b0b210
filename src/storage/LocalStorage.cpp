/*
 * Builds the storage services and binds data wrappers to them. A wrapper's path is checked before
 * the wrapper is made, and attaching then gives it the shared IO and that path.
 */
#include "storage/LocalStorage.h"

#include <fmt/format.h>

#include "core/files/SafePath.h"
#include "platform/utils/IQuilUtils.h"
#include "storage/wrappers/DataWrapperRoot.h"

namespace veltrix::storage {

namespace {

int ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config) {
    // The result counts the latest copy too: 0 backups give 1 file and 2 give 3, while -1 or 11
    // fall back to the default and also give 3.
    const bool isValid = config.backupsToKeep >= 0 && config.backupsToKeep <= LocalStorageConfig::kMaxBackupsToKeep;
    return (isValid ? config.backupsToKeep : LocalStorageConfig::kDefaultBackupsToKeep) + 1;
}

}  // namespace

LocalStorage::LocalStorage(const LocalStorageConfig& config, platform::IQuilUtils& utils)
    : LocalStorage(config, [utils = Ref(&utils)] { return utils->GetAvailableDiskMemoryBytes(); }) {}

LocalStorage::LocalStorage(const LocalStorageConfig& config, Disk disk)
    : _analytic(disk),
      _io(ExtractAndValidateSaveFilesCount(config), _analytic, disk),
      _migration(ExtractAndValidateSaveFilesCount(config), _analytic) {}

std::string LocalStorage::GetFullPath(const std::string& directory, const std::string& fileName, TypeKey wrapperType) {
    try {
        if (directory.empty() || fileName.empty()) {
            throw std::invalid_argument(
                fmt::format("directory or file name is null or empty. Dir: {}, file: {}", directory, fileName));
        }
        return core::SafePath::Combine(directory, fileName);
    } catch (const std::invalid_argument& error) {
        // Both the check above and a name refused by `SafePath` end here; rethrowing keeps
        // `CreateDataWrapper` from making a wrapper without a path.
        _analytic.SendIncorrectPathOnDataWrapperCreation(directory, fileName, WrapperName(wrapperType.FullName()),
                                                         error);
        throw;
    }
}

void LocalStorage::Attach(DataWrapperRoot& wrapper, std::string path) {
    wrapper._io = &_io;
    wrapper._path = std::move(path);
    // Must come last: an `AsyncDataWrapper` starts its read in this hook and needs the IO and
    // path.
    wrapper.OnInitialize();
}

}  // namespace veltrix::storage
