#pragma once

#include <optional>
#include <utility>

#include "liveops/events/packages/PackagesDownloader.h"

namespace veltrix::events {

/// Which package versions are on disk, how downloaded files enter the cache, and removal. The registry keeps one
/// entry per (type, id), since the save slot holds one version.
class PackagesCachingController final : public Object {
public:
    static constexpr std::string_view kRegistryFile = "packages";

    /// Reads the registry, applies the updates that waited for this start, then asks for the CDN list.
    void InitializeAndApplyUpdates(SubControllerNetwork& network, platform::IQuilUtils* utils);

    std::optional<CachedPackageMeta> IsPackageDownloaded(const MasterConfigEventPackage& package,
                                                         bool withVersionCheck);
    /// The entry and whether it is a pending update, when its file is there.
    std::optional<std::pair<CachedPackageMeta, bool>> IsPackageDownloadedUpdatable(
        const MasterConfigEventPackage& package) const;

    void Download(const MasterConfigEventPackage& package, EventPackageDownloadCallback onDone,
                  const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession,
                  EventPackageDownloadCallback onAttemptFailed);
    void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) {
        _downloader.ForceRunLastAttempt(package, meta);
    }
    void AbortDownload(const MasterConfigEventPackage& package, const EventPackageDownloadCallback& asker = {}) {
        _downloader.AbortDownload(package, asker);
    }
    void Remove(const MasterConfigEventPackage& package);
    void RemoveUpdate(const MasterConfigEventPackage& package);

    bool AddToRegistry(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);
    bool AddToUpdate(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);

    void OnSessionChanged() { _downloader.OnSessionChanged(); }

    const PackagesCachingControllerData& Data() const { return _data; }
    PackagesDownloader& Downloader() { return _downloader; }

private:
    void ReadRegistry();
    void SaveRegistry();
    void ReportSuccess(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta, bool isUpdate) const;
    /// Puts the entry in the registry in place of any other version of its (type, id).
    void Register(const CachedPackageMeta& entry);

    PackagesDownloader _downloader;
    PackagesCachingControllerData _data;
    platform::IQuilUtils* _utils = nullptr;
};

CachedPackageMeta EntryOf(const MasterConfigEventPackage& package);

}  // namespace veltrix::events
