/*
 * Names the files that packages are kept in and promotes a downloaded file from its update path to
 * its save path. The batch `Update` takes the pending entries one by one through check and move,
 * and writes the new version into the caller's registry only after the move has succeeded, so the
 * registry does not run ahead of the disk.
 */
#include "liveops/events/packages/PackagesUtils.h"

#include <fmt/format.h>

#include "core/files/Path.h"
#include "liveops/events/packages/PathFilesUtils.h"

namespace veltrix::events {

std::string PackagesUtils::GetPackagePathUpdate(EventPackageType type, uint32_t id, uint32_t version) {
    // Type 2, id 15, version 7 gives the file name "2_15_7", so two versions of one package can
    // wait side by side.
    return core::Path::Combine("packages-update", fmt::format("{}_{}_{}", static_cast<uint32_t>(type), id, version));
}

std::string PackagesUtils::GetPackagePathUpdateFull(EventPackageType type, uint32_t id, uint32_t version) {
    return core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), GetPackagePathUpdate(type, id, version));
}

std::string PackagesUtils::GetPackagePathSave(EventPackageType type, uint32_t id) {
    // The version is left out: versions 7 and 8 of type 2, id 15 both give "2_15", and the later
    // move takes the slot.
    return core::Path::Combine("packages-save", fmt::format("{}_{}", static_cast<uint32_t>(type), id));
}

std::string PackagesUtils::GetPackagePathSaveFull(EventPackageType type, uint32_t id) {
    return GetPackagePathSaveFull(GetPackagePathSave(type, id));
}

std::string PackagesUtils::GetPackagePathSaveFull(const std::string& relativePath) {
    return core::Path::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), relativePath);
}

bool PackagesUtils::Update(const CachedPackageMeta& entry, std::string& error) {
    if (!PathFilesUtils::IsFileExistsDownloadable(GetPackagePathUpdate(entry))) {
        error = "file for move not exists";
        return false;
    }
    return PathFilesUtils::TryMoveDownloadable(GetPackagePathUpdate(entry), GetPackagePathSave(entry), error);
}

void PackagesUtils::Update(const std::vector<CachedPackageMeta>& toUpdate, std::vector<CachedPackageMeta>& registry) {
    for (const CachedPackageMeta& entry : toUpdate) {
        std::string error;
        // An entry whose move fails keeps its old version in the registry, and the loop goes on
        // with the next one.
        if (Update(entry, error)) UpdateRegistry(registry, entry);
    }
}

void PackagesUtils::UpdateRegistry(std::vector<CachedPackageMeta>& registry, const CachedPackageMeta& entry) {
    // Without an entry of its (type, id) the moved file lies unlisted, and the next ask downloads it again.
    for (CachedPackageMeta& present : registry) {
        if (present.packageType == entry.packageType && present.packageId == entry.packageId) {
            present.packageVersion = entry.packageVersion;
            return;
        }
    }
}

}  // namespace veltrix::events
