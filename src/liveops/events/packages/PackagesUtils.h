#pragma once

#include <string>
#include <vector>

#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

/// Where package files lie, relative to the downloadable folder: a download lands in "packages-update" under its
/// version, and each (type, id) has one save slot in "packages-save".
class PackagesUtils {
public:
    static std::string GetPackagePathUpdate(EventPackageType type, uint32_t id, uint32_t version);
    static std::string GetPackagePathUpdate(const CachedPackageMeta& entry) {
        return GetPackagePathUpdate(entry.packageType, entry.packageId, entry.packageVersion);
    }
    static std::string GetPackagePathUpdateFull(EventPackageType type, uint32_t id, uint32_t version);
    static std::string GetPackagePathSave(EventPackageType type, uint32_t id);
    static std::string GetPackagePathSave(const CachedPackageMeta& entry) {
        return GetPackagePathSave(entry.packageType, entry.packageId);
    }
    static std::string GetPackagePathSaveFull(EventPackageType type, uint32_t id);
    /// A path relative to the downloadable folder, as `GetPackagePathSave` gives.
    static std::string GetPackagePathSaveFull(const std::string& relativePath);

    /// Moves the entry's update file into its save slot.
    static bool Update(const CachedPackageMeta& entry, std::string& error);
    /// Applies the pending updates: each moved file's (type, id) takes the new version in the registry.
    static void Update(const std::vector<CachedPackageMeta>& toUpdate, std::vector<CachedPackageMeta>& registry);
    static void UpdateRegistry(std::vector<CachedPackageMeta>& registry, const CachedPackageMeta& entry);
};

}  // namespace veltrix::events
