/*
 * Gives event types one object through which they ask for packages and read what is inside them.
 * Requests, removals and cache queries go to the caching controller, bundle reads are passed
 * straight to the bundle reader, and reads by name hash go through a choice of source made in the
 * .cpp. The three parts are owned here by value, while the events controller is only referred to.
 * `Initialize` must run before the cache is used.
 */
#pragma once

#include "liveops/events/packages/PackageReaders.h"
#include "liveops/events/packages/PackagesCachingController.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::events {

// A declaration is enough because the class holds only a reference; the .cpp includes the full
// header.
class EventsController;

/// How event types reach their packages: downloads, the cache and the readers.
class SubControllerPackages final : public Object {
public:
    // The reference is kept for the object's whole life, so the controller must outlive it.
    explicit SubControllerPackages(EventsController& controller) : _controller(controller) {}

    void Initialize(platform::IQuilAppController& appController, platform::IQuilUtils* utils);

    // A null package gives false and is reported, so false alone does not prove that a download is
    // needed.
    bool IsPackageDownloaded(const MasterConfigEventPackage* package, bool withVersionCheck);
    bool IsPackageUpdateDownloaded(const MasterConfigEventPackage* package);
    void RequestDownloadPackage(const MasterConfigEventPackage* package, EventPackageDownloadCallback onDone,
                                const AnalyticsEventMeta& meta, bool useColdUpdate, bool isOnNewSession,
                                EventPackageDownloadCallback onAttemptFailed);
    // Does nothing when the package is null.
    void RequestForceLastAttempt(const MasterConfigEventPackage* package, const AnalyticsEventMeta& meta);
    /// Only this asker leaves; the download stops when it was the last.
    void AbortDownloadPackage(const MasterConfigEventPackage* package, const EventPackageDownloadCallback& asker = {});
    void RemovePackage(const MasterConfigEventPackage* package);
    void RemovePackageUpdate(const MasterConfigEventPackage* package);
    /// An ended event's packages: those it ran on leave the cache, its pending updates are cancelled.
    void RemoveEventPackages(const std::vector<MasterConfigEventPackage>& current,
                             const std::vector<MasterConfigEventPackage>& updates) {
        // The pointers lead into the caller's vectors and are never null, so the null checks in
        // the remove methods do not drop an entry. Empty vectors are fine: nothing happens.
        for (const MasterConfigEventPackage& package : current) RemovePackage(&package);
        for (const MasterConfigEventPackage& package : updates) RemovePackageUpdate(&package);
    }

    bool TryCheckBundleResourcesExists(EventPackageType type, uint32_t packageId, uint32_t eventId,
                                       std::map<std::string, bool>& resources) const {
        return _bundleReader.TryCheckResourcesExists(type, packageId, eventId, resources);
    }
    // The return type is left to the reader, whose result for `T` is passed on unchanged.
    template <class T>
    auto GetBundleResource(EventPackageType type, uint32_t packageId, uint32_t eventId, const std::string& name) const {
        return _bundleReader.GetResource<T>(type, packageId, eventId, name);
    }
    template <class T>
    std::shared_ptr<T> GetBundleResource(EventPackageType type, uint32_t packageId, uint32_t eventId) const {
        return _bundleReader.GetResource<T>(type, packageId, eventId);
    }
    BundlePtr OpenBundle(EventPackageType type, uint32_t packageId, uint32_t eventId) const {
        return _bundleReader.LoadBundle(type, packageId, eventId);
    }
    /// From the built-in development package when the settings ask for them, else from the save slot.
    std::optional<Bytes> GetKvrResourceBytes(EventPackageType type, uint32_t packageId, uint32_t nameHash) const;
    // Hashes the name and calls the overload above, so both find the same resource.
    std::optional<Bytes> GetKvrResourceBytes(EventPackageType type, uint32_t packageId, std::string_view name) const;
    std::string GetKvrResourceString(EventPackageType type, uint32_t packageId, uint32_t nameHash) const;
    // Gives an empty string when the resource is missing, as the hash form does.
    std::string GetKvrResourceString(EventPackageType type, uint32_t packageId, std::string_view name) const;

    // Calls made through this reference bypass the null checks and reports of the methods above.
    PackagesCachingController& Caching() { return _caching; }

private:
    void OnSessionStateChanged(platform::QuilSessionState state);

    EventsController& _controller;
    AssetBundleReader _bundleReader;
    KvrReader _kvrReader;
    PackagesCachingController _caching;
};

}  // namespace veltrix::events
