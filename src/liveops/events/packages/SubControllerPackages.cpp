/*
 * Stands between event types and the package cache: it sorts out null packages, then passes
 * downloads, removals and queries on to `_caching`. `Initialize` comes first, as it sets up the
 * cache and hooks it to session changes. Resource reads take another path, which ends either in
 * the development packages or in `_kvrReader`, and the forms that take a name or return a string
 * all lead to the one that takes a hash and returns bytes.
 */
#include "liveops/events/packages/SubControllerPackages.h"

#include <fmt/format.h>

#include "liveops/events/EventsController.h"
#include "net/kvr/HashValue.h"

namespace veltrix::events {

namespace {

// `source` is the name of the calling method, which tells the reports of the two queries apart.
void ReportNullPackage(std::string_view source) {
    EventsCoreAnalytics::GameHandledExceptionInternal(source, ExceptionReason::invalid_value, "Try check null package");
}

}  // namespace

void SubControllerPackages::Initialize(platform::IQuilAppController& appController, platform::IQuilUtils* utils) {
    // The cache is set up before the subscription, so a session change cannot reach it through
    // this handler while it is still uninitialized.
    _caching.InitializeAndApplyUpdates(_controller.Network(), utils);
    appController.SessionStateChanged.Subscribe(this, &SubControllerPackages::OnSessionStateChanged);
}

void SubControllerPackages::OnSessionStateChanged(platform::QuilSessionState state) {
    // Other session states are ignored; only a started session is passed on to the cache.
    if (state == platform::QuilSessionState::started) _caching.OnSessionChanged();
}

bool SubControllerPackages::IsPackageDownloaded(const MasterConfigEventPackage* package, bool withVersionCheck) {
    if (!package) {
        ReportNullPackage("IsPackageDownloaded");
        return false;
    }
    return _caching.IsPackageDownloaded(*package, withVersionCheck).has_value();
}

bool SubControllerPackages::IsPackageUpdateDownloaded(const MasterConfigEventPackage* package) {
    if (!package) {
        ReportNullPackage("IsPackageUpdateDownloaded");
        return false;
    }
    return _caching.IsPackageDownloadedUpdatable(*package).has_value();
}

void SubControllerPackages::RequestDownloadPackage(const MasterConfigEventPackage* package,
                                                   EventPackageDownloadCallback onDone, const AnalyticsEventMeta& meta,
                                                   bool useColdUpdate, bool isOnNewSession,
                                                   EventPackageDownloadCallback onAttemptFailed) {
    // A null package still gets an answer: `onDone` runs with Error inside this call, before it
    // returns, so the caller must be ready for it by then. `onAttemptFailed` is not called.
    if (!package) {
        EventsCoreAnalytics::GameHandledExceptionInternal("RequestDownloadPackage", ExceptionReason::invalid_value,
                                                          fmt::format("{}_{}", meta.eventTypeName, meta.eventId),
                                                          "Try download null package");
        onDone(PackageCallbackReason::Error);
        return;
    }
    _caching.Download(*package, std::move(onDone), meta, useColdUpdate, isOnNewSession, std::move(onAttemptFailed));
}

void SubControllerPackages::RequestForceLastAttempt(const MasterConfigEventPackage* package,
                                                    const AnalyticsEventMeta& meta) {
    // Null is skipped without a report here and in the abort and remove methods below, unlike in
    // the queries above.
    if (package) _caching.ForceRunLastAttempt(*package, meta);
}

void SubControllerPackages::AbortDownloadPackage(const MasterConfigEventPackage* package,
                                                 const EventPackageDownloadCallback& asker) {
    if (package) _caching.AbortDownload(*package, asker);
}

void SubControllerPackages::RemovePackage(const MasterConfigEventPackage* package) {
    if (package) _caching.Remove(*package);
}

void SubControllerPackages::RemovePackageUpdate(const MasterConfigEventPackage* package) {
    if (package) _caching.RemoveUpdate(*package);
}

std::optional<Bytes> SubControllerPackages::GetKvrResourceBytes(EventPackageType type, uint32_t packageId,
                                                                uint32_t nameHash) const {
    const EventCoreSettings* settings = _controller.Settings();
    // Asked on each read, so a changed setting counts from the next call. If the settings or their
    // `dev` part are missing, the read goes to `_kvrReader`.
    if (settings && settings->dev && settings->dev->UseInternalPackages()) {
        return KvrReader::GetInternal(type, packageId, nameHash, settings->dev->InternalKvrPackages());
    }
    return _kvrReader.GetBytes(type, packageId, nameHash);
}

std::string SubControllerPackages::GetKvrResourceString(EventPackageType type, uint32_t packageId,
                                                        uint32_t nameHash) const {
    const std::optional<Bytes> bytes = GetKvrResourceBytes(type, packageId, nameHash);
    // A missing resource and an empty one both come back as an empty string; a caller who must
    // tell them apart needs `GetKvrResourceBytes`.
    return bytes ? std::string(AsText(*bytes)) : std::string();
}

std::optional<Bytes> SubControllerPackages::GetKvrResourceBytes(EventPackageType type, uint32_t packageId,
                                                                std::string_view name) const {
    // Only the hash travels further, so a name finds its resource only if the package lists it
    // under this same hash.
    return GetKvrResourceBytes(type, packageId, net::HashValue::Hash(name));
}

std::string SubControllerPackages::GetKvrResourceString(EventPackageType type, uint32_t packageId,
                                                        std::string_view name) const {
    return GetKvrResourceString(type, packageId, net::HashValue::Hash(name));
}

}  // namespace veltrix::events
