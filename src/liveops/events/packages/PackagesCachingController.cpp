/*
 * Keeps a saved record of which package versions are on disk and decides where each finished
 * download goes. The record has two lists: `registry` for files at the save path, and `toUpdate`
 * for files that wait at the update path for the next start. A download that the registry cannot
 * satisfy goes to the downloader, which hands a checked file back through AddToRegistry or
 * AddToUpdate. InitializeAndApplyUpdates has to come before the other calls, since it replaces
 * both lists and gives the downloader its network and hand-over callbacks.
 */
#include "liveops/events/packages/PackagesCachingController.h"

#include <fmt/format.h>

#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "liveops/events/packages/PathFilesUtils.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::events {

namespace {

bool SameSlot(const CachedPackageMeta& entry, const MasterConfigEventPackage& package) {
    return entry.packageType == package.packageType && entry.packageId == package.packageId;
}

// Versions are compared for equality, not order: with 200 in the entry, a package stamped 100
// differs just as one stamped 300 does.
bool SameVersion(const CachedPackageMeta& entry, const MasterConfigEventPackage& package) {
    return SameSlot(entry, package) && entry.packageVersion == package.updatedAtUnix;
}

}  // namespace

CachedPackageMeta EntryOf(const MasterConfigEventPackage& package) {
    return {package.packageType, package.packageId, package.updatedAtUnix};
}

void PackagesCachingController::InitializeAndApplyUpdates(SubControllerNetwork& network, platform::IQuilUtils* utils) {
    // The lists are read and the waiting updates applied before the downloader starts, because its
    // hand-over callbacks write to the same lists.
    ReadRegistry();
    if (!_data.toUpdate.empty()) {
        PackagesUtils::Update(_data.toUpdate, _data.registry);
        _data.toUpdate.clear();
        // Saved at once, so that the next start does not read the applied entries as still
        // waiting.
        SaveRegistry();
    }
    _utils = utils;
    // The returned bool decides what the askers hear: false turns a good download into an Error
    // for them. Capturing `this` relies on the downloader being a member of this controller.
    _downloader.Initialize(
        network, utils,
        [this](const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
            return AddToRegistry(package, meta);
        },
        [this](const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
            return AddToUpdate(package, meta);
        });
}

void PackagesCachingController::ReadRegistry() {
    // Reset first, so a file that cannot be read or parsed leaves both lists empty.
    _data = {};
    Bytes bytes;
    std::string error;
    if (!PathFilesUtils::TryGetFileBytesDownloadable(std::string(kRegistryFile), bytes, error)) return;
    std::optional<PackagesCachingControllerData> read = TryDeserialize<PackagesCachingControllerData>(bytes, error);
    if (!read) {
        EventsCoreAnalytics::GameHandledExceptionInternal("packages", ExceptionReason::parse_error, "packages_registry",
                                                          error);
        return;
    }
    _data = std::move(*read);
}

void PackagesCachingController::SaveRegistry() {
    std::string error;
    const std::optional<Bytes> bytes = TrySerialize(_data, error);
    // `error` is filled by whichever step failed, serializing or writing, so one report serves
    // both. The lists in memory stay in use either way.
    if (bytes && PathFilesUtils::TrySaveFileDownloadable(std::string(kRegistryFile), *bytes, error)) return;
    EventsCoreAnalytics::GameHandledExceptionInternal("packages", ExceptionReason::write_exception, "packages_registry",
                                                      error);
}

// Looks in the registry only, not among waiting updates. If the slot holds version 100 and the
// package is 200, the strict check finds nothing, while the loose one returns the entry with
// version 100.
std::optional<CachedPackageMeta> PackagesCachingController::IsPackageDownloaded(const MasterConfigEventPackage& package,
                                                                                bool withVersionCheck) {
    const auto found = std::ranges::find_if(_data.registry, [&](const CachedPackageMeta& entry) {
        return withVersionCheck ? SameVersion(entry, package) : SameSlot(entry, package);
    });
    if (found == _data.registry.end()) return std::nullopt;
    const CachedPackageMeta entry = *found;
    if (PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::GetPackagePathSave(entry))) return entry;
    // The record outlived its file, so a lookup also repairs the registry and saves it.
    _data.registry.erase(found);
    SaveRegistry();
    return std::nullopt;
}

// The bool tells which path holds the file: false for the save path, true for the update path. The
// first entry of this exact version settles the answer, and being const, this lookup leaves stale
// entries in place.
std::optional<std::pair<CachedPackageMeta, bool>> PackagesCachingController::IsPackageDownloadedUpdatable(
    const MasterConfigEventPackage& package) const {
    for (const CachedPackageMeta& entry : _data.registry) {
        if (!SameVersion(entry, package)) continue;
        if (!PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::GetPackagePathSave(entry))) return std::nullopt;
        return std::pair{entry, false};
    }
    for (const CachedPackageMeta& entry : _data.toUpdate) {
        if (!SameVersion(entry, package)) continue;
        if (!PathFilesUtils::IsFileExistsDownloadable(PackagesUtils::GetPackagePathUpdate(entry))) return std::nullopt;
        return std::pair{entry, true};
    }
    return std::nullopt;
}

void PackagesCachingController::Download(const MasterConfigEventPackage& package, EventPackageDownloadCallback onDone,
                                         const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession,
                                         EventPackageDownloadCallback onAttemptFailed) {
    if (IsPackageDownloaded(package, true)) {
        // On a cache hit the callback runs before Download returns, so a caller must be ready for
        // it by then.
        onDone(PackageCallbackReason::Success);
        return;
    }
    _downloader.Download(package, meta, std::move(onDone), useColdUpdate, isOnNewSession, std::move(onAttemptFailed));
}

void PackagesCachingController::Remove(const MasterConfigEventPackage& package) {
    const std::optional<CachedPackageMeta> entry = IsPackageDownloaded(package, true);
    if (!entry) return;
    std::string error;
    // The entry stays until a later lookup finds its file gone.
    PathFilesUtils::TryRemoveFileDownloadable(PackagesUtils::GetPackagePathSave(*entry), error);
}

void PackagesCachingController::RemoveUpdate(const MasterConfigEventPackage& package) {
    const auto found = IsPackageDownloadedUpdatable(package);
    if (!found) return;
    // The entry stays: a lookup, or the next start's updates, find its file gone.
    std::string error;
    // Despite the name, a version already in the registry loses its saved file here.
    const std::string path = found->second ? PackagesUtils::GetPackagePathUpdate(found->first)
                                           : PackagesUtils::GetPackagePathSave(found->first);
    PathFilesUtils::TryRemoveFileDownloadable(path, error);
}

// Changes memory only; both callers save afterwards. `entry` must not refer to an element of the
// registry, as the erase would invalidate it.
void PackagesCachingController::Register(const CachedPackageMeta& entry) {
    // The slot holds one version: the entry of the version it held goes, so that an event still on that version
    // fetches it again rather than reading the newer file as its own.
    std::erase_if(_data.registry, [&](const CachedPackageMeta& present) {
        return present.packageType == entry.packageType && present.packageId == entry.packageId;
    });
    _data.registry.push_back(entry);
}

bool PackagesCachingController::AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    const CachedPackageMeta entry = EntryOf(package);
    std::string error;
    // On failure the registry stays as it was and nothing is saved.
    if (!PackagesUtils::Update(entry, error)) {
        EventsCoreAnalytics::GameHandledExceptionInternal(
            PackagesUtils::GetPackagePathUpdate(entry), ExceptionReason::write_exception,
            fmt::format("package_{}_{}_{}", meta.eventId, static_cast<uint32_t>(package.packageType),
                        package.packageId),
            error);
        return false;
    }
    Register(entry);
    SaveRegistry();
    ReportSuccess(package, meta, false);
    return true;
}

bool PackagesCachingController::AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
    const CachedPackageMeta entry = EntryOf(package);
    std::string error;
    // The order matters: the move into the save slot is tried only when no version with a file
    // occupies it. A failed move also puts the entry among the waiting updates, so it is tried
    // again at the next start and the askers still hear Success.
    if (IsPackageDownloaded(package, false) || !PackagesUtils::Update(entry, error)) {
        // The running event keeps its file; the new version takes the slot at the next start.
        _data.toUpdate.push_back(entry);
        ReportSuccess(package, meta, true);
    } else {
        Register(entry);
        ReportSuccess(package, meta, false);
    }
    // One save covers whichever list changed.
    SaveRegistry();
    return true;
}

void PackagesCachingController::ReportSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                              bool isUpdate) const {
    const int64_t freeBytes = _utils ? _utils->GetAvailableDiskMemoryBytes() : 0;
    // Bytes become mebibytes: 1572864 is reported as 1.5. Without `_utils` the figure is 0.
    EventsCoreAnalytics::DownloadSuccess(meta, static_cast<float>(freeBytes) / 1024.0f / 1024.0f, package.packageType,
                                         isUpdate);
}

}  // namespace veltrix::events
