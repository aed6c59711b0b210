#include "liveops/events/packages/PackagesDownloader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/files/File.h"
#include "core/hashing/CrcCalculator.h"
#include "core/time/KTime.h"
#include "engine/scene/Time.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "liveops/events/packages/PackagesUtils.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::events {

namespace {

bool SameVersion(const MasterConfigEventPackage& first, const MasterConfigEventPackage& second) {
    return first.packageType == second.packageType && first.packageId == second.packageId &&
           first.updatedAtUnix == second.updatedAtUnix;
}

/// An asker's callbacks are methods of one object. Free functions all share one owner, so they only match exactly.
bool IsOfAsker(const EventPackageDownloadCallback& callback, const EventPackageDownloadCallback& asker) {
    return callback == asker || (callback.Lifetime() == asker.Lifetime() && !(asker.Lifetime() == Owner::Forever()));
}

}  // namespace

std::string PackageObjectName(const MasterConfigEventPackage& package) {
    return fmt::format("package_{}_{}", static_cast<uint32_t>(package.packageType), package.packageId);
}

void CdnController::RequestCdn() {
    Ask(false);
}

void CdnController::Ask(bool isAfterFailure) {
    if (_isCdnCorrect || (_isCdnRequested && !_isCdnReceived)) return;
    _isCdnRequested = true;
    _isCdnReceived = false;
    const uint64_t id = _network->RequestCdn({this, &CdnController::OnCdnReceived}, isAfterFailure);
    // A refusal may have answered before the id came back.
    if (!_isCdnReceived) _requestId = id;
}

void CdnController::ForceRunLastAttempt() {
    if (!_isCdnRequested || _isCdnReceived || _requestId == 0) return;
    _isForced = true;
    _network->ForceRunLastAttempt(_requestId);
}

void CdnController::OnSessionChanged() {
    if (_isCdnCorrect || (_isCdnRequested && !_isCdnReceived)) return;
    _isCdnRequested = false;
    _isCdnReceived = false;
    RequestCdn();
}

void CdnController::OnCdnReceived(bool success, const Bytes& bytes, const std::string& reason, const std::string& error,
                                  const std::string& url) {
    _isCdnReceived = true;
    _requestId = 0;
    if (!success) {
        EventsCoreAnalytics::DownloadError("cdn", reason, error, url);
        return Fail();
    }
    std::string parseError;
    const std::optional<CdnResponse> response = TryDeserialize<CdnResponse>(bytes, parseError);
    if (!response) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::parse_error, "cdn", parseError);
        return Fail();
    }
    if (!response->success) {
        EventsCoreAnalytics::DownloadError("cdn", "Backend", ServerErrorsText(response->errors), url);
        return Fail();
    }
    if (!response->content) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::no_data, "cdn", "Content is null");
        return Fail();
    }
    // An empty list is written as none and reads back as none.
    if (response->content->api.empty()) {
        EventsCoreAnalytics::GameHandledExceptionInternal(url, ExceptionReason::no_data, "cdn", "Content.Api is null");
        return Fail();
    }
    _cdn = *response->content;
    _isCdnCorrect = true;
    _isForced = false;
    CdnReceived.Raise();
}

void CdnController::Fail() {
    _isCdnCorrect = false;
    const bool wasForced = std::exchange(_isForced, false);
    CdnFailed.Raise();
    // A forced attempt told someone waiting how it went; the retries that it cut short are still owed to the rest.
    if (wasForced) Ask(true);
}

void PackagesDownloader::Initialize(SubControllerNetwork& network, platform::IQuilUtils* utils,
                                    PackageCallback addToRegistry, PackageCallback addToUpdate) {
    _network = &network;
    _utils = utils;
    _addToRegistry = std::move(addToRegistry);
    _addToUpdate = std::move(addToUpdate);
    _cdn.Initialize(network);
    _cdn.CdnReceived.Subscribe(this, &PackagesDownloader::OnCdnReceived);
    _cdn.CdnFailed.Subscribe(this, &PackagesDownloader::OnCdnFailed);
    _cdn.RequestCdn();
}

PackagesDownloader::RequestPtr PackagesDownloader::Find(const MasterConfigEventPackage& package) const {
    for (const RequestPtr& request : _inProcess) {
        if (SameVersion(request->config, package)) return request;
    }
    return nullptr;
}

void PackagesDownloader::Download(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                                  EventPackageDownloadCallback onDone, bool useColdUpdate, bool isOnNewSession,
                                  EventPackageDownloadCallback onAttemptFailed) {
    if (const RequestPtr request = Find(package)) {
        request->callbacks.push_back(std::move(onDone));
        if (onAttemptFailed) request->callbacksAttempt.push_back(std::move(onAttemptFailed));
        if (useColdUpdate) request->useColdUpdate = true;
        // A request that failed, or waits for the next session, starts again for an ask that wants it now: an asker
        // that leaves keeps the request for those still waiting, so a retry tap's new ask would otherwise find it
        // and wait out the session with nothing fetched.
        if (!isOnNewSession && !request->isStarted) {
            request->isDeferred = false;
            request->isBehindWait = false;
            if (_isCdnCorrect) {
                PrepareAndStart(request);
            } else {
                RequestCdn();
            }
        }
        return;
    }

    auto request = std::make_shared<PackageRequest>();
    request->config = package;
    request->analyticsMeta = meta;
    request->callbacks.push_back(std::move(onDone));
    if (onAttemptFailed) request->callbacksAttempt.push_back(std::move(onAttemptFailed));
    request->useColdUpdate = useColdUpdate;
    request->isDeferred = isOnNewSession;
    _inProcess.push_back(request);

    if (isOnNewSession) return;
    if (_isCdnCorrect) {
        PrepareAndStart(request);
    } else if (_cdn.IsCdnReceived()) {
        RequestCdn();
    }
}

void PackagesDownloader::RequestCdn() {
    _cdn.RequestCdn();
    if (IsWatched()) _cdn.ForceRunLastAttempt();
}

void PackagesDownloader::ForceRunLastAttempt(const MasterConfigEventPackage& package,
                                             const AnalyticsEventMeta& /*meta*/) {
    const RequestPtr request = Find(package);
    if (!request) return;
    request->isForcedLastAttempt = true;
    request->isBehindWait = false;
    if (request->requestId != 0) _network->ForceRunLastAttempt(request->requestId);
}

void PackagesDownloader::AbortDownload(const MasterConfigEventPackage& package,
                                       const EventPackageDownloadCallback& asker) {
    const RequestPtr request = Find(package);
    if (!request) return;
    if (asker) {
        std::erase(request->callbacks, asker);
        std::erase_if(request->callbacksAttempt,
                      [&](const EventPackageDownloadCallback& callback) { return IsOfAsker(callback, asker); });
        const bool othersWait =
            std::ranges::any_of(request->callbacks, [](const auto& callback) { return static_cast<bool>(callback); });
        if (othersWait) return;
    }
    if (request->requestId != 0) _network->Abort(request->requestId);
    request->isAborted = true;
    Remove(request);
    RequestAborted.Raise(request);
}

void PackagesDownloader::HurryWhile(std::function<bool()> isWatching) {
    _isWatching = std::move(isWatching);
    // Requests that wait for the list hear of its failure.
    _cdn.ForceRunLastAttempt();
    for (const RequestPtr& request : std::vector(_inProcess)) {
        if (request->isStarted) ForceRunLastAttempt(request->config, request->analyticsMeta);
    }
}

bool PackagesDownloader::IsWatched() {
    if (_isWatching && !_isWatching()) _isWatching = nullptr;
    return static_cast<bool>(_isWatching);
}

void PackagesDownloader::OnSessionChanged() {
    if (!_isCdnCorrect) return _cdn.OnSessionChanged();
    for (const RequestPtr& request : _inProcess) request->isDeferred = false;
    StartAllWaiting();
}

void PackagesDownloader::PrepareAndStart(const RequestPtr& request) {
    request->cdn = *_cdn.GetApi();
    request->cdnIndex = 0;
    Start(request);
}

void PackagesDownloader::Start(const RequestPtr& request, bool isAfterFailure) {
    const MasterConfigEventPackage& package = request->config;
    const int64_t freeBytes = _utils ? _utils->GetAvailableDiskMemoryBytes() : INT64_MAX;
    if (freeBytes < static_cast<int64_t>(package.sizeBytes)) {
        request->isStarted = false;
        request->isForcedLastAttempt = false;
        Invoke(request, request->callbacks, PackageCallbackReason::NoSpace);
        EventsCoreAnalytics::DownloadError(
            request->analyticsMeta, PackageObjectName(package), "NoSpace",
            fmt::format("Available space: '{}'. Required: '{}'", freeBytes, package.sizeBytes), package.url);
        return;
    }
    request->isStarted = true;
    if (!request->isBehindWait && IsWatched()) request->isForcedLastAttempt = true;
    request->startTime = Time::RealNow();
    const std::string savePath =
        PackagesUtils::GetPackagePathUpdateFull(package.packageType, package.packageId, package.updatedAtUnix);
    std::weak_ptr<PackageRequest> weak = request;
    const uint32_t start = ++request->starts;
    const uint64_t id = _network->RequestPackage(
        package.url, request->cdn[static_cast<size_t>(request->cdnIndex)], savePath, package.sizeBytes,
        {this,
         [this, weak](PackageCallbackReason reason, const std::string& text, const std::string& message,
                      const std::string& url) {
             if (const RequestPtr request = weak.lock()) OnResult(request, reason, text, message, url);
         }},
        {this,
         [this, weak](PackageCallbackReason reason, const std::string&, const std::string&, const std::string&) {
             if (const RequestPtr request = weak.lock()) OnAttemptFailed(request, reason);
         }},
        // Only the last base waits out retries: while another one is left, it answers sooner than a retry would.
        request->cdnIndex + 1 >= static_cast<int32_t>(request->cdn.size()),
        // A file that comes empty or garbled is asked again as a 5xx is; the network removes it before the next try.
        [package = request->config] { return CheckFile(package, false).value_or(std::string()); }, isAfterFailure);
    // A refusal can come back before the id does, and move the request to the next base or end it.
    if (request->starts != start || !request->isStarted || request->isAborted) return;
    request->requestId = id;
    if (request->isForcedLastAttempt) _network->ForceRunLastAttempt(id);
}

void PackagesDownloader::StartAllWaiting() {
    std::vector<RequestPtr> waiting;
    for (const RequestPtr& request : _inProcess) {
        if (!request->isStarted && !request->isDeferred) waiting.push_back(request);
    }
    for (const RequestPtr& request : waiting) {
        // A callback of an earlier start may have aborted it.
        if (std::ranges::find(_inProcess, request) == _inProcess.end() || request->isStarted) continue;
        PrepareAndStart(request);
    }
}

void PackagesDownloader::OnCdnReceived() {
    _isCdnCorrect = true;
    // Every request not started yet starts with the list, those put off to the next session too.
    for (const RequestPtr& request : _inProcess) request->isDeferred = false;
    StartAllWaiting();
}

void PackagesDownloader::OnCdnFailed() {
    // Those that wait for the next session hear of it too: nothing can start while there is no list. Each request's
    // callbacks are copied before any is told, so an ask made from a callback hears of the next failure only.
    std::vector<std::pair<RequestPtr, std::vector<EventPackageDownloadCallback>>> waiting;
    for (const RequestPtr& request : _inProcess) {
        if (!request->isStarted) waiting.emplace_back(request, request->callbacks);
    }
    for (auto& [request, callbacks] : waiting) {
        if (std::ranges::find(_inProcess, request) == _inProcess.end()) continue;
        Invoke(request, std::move(callbacks), PackageCallbackReason::Error);
    }
}

void PackagesDownloader::OnResult(const RequestPtr& request, PackageCallbackReason reason,
                                  const std::string& reasonText, const std::string& message, const std::string& url) {
    request->requestId = 0;
    std::string reasonName = reasonText;
    std::string errorText = message;
    if (reason == PackageCallbackReason::Success) {
        const std::optional<std::string> problem = CheckFile(request->config);
        if (!problem) {
            request->analyticsMeta.time = static_cast<uint32_t>(std::max(Time::RealNow() - request->startTime, 0.0));
            request->analyticsMeta.url = url;
            Remove(request);
            const PackageCallback& handOver = request->useColdUpdate ? _addToUpdate : _addToRegistry;
            const bool taken = handOver(request->config, request->analyticsMeta);
            Invoke(request, request->callbacks, taken ? PackageCallbackReason::Success : PackageCallbackReason::Error);
            return;
        }
        reason = PackageCallbackReason::BadFile;
        reasonName = "Bad File";
        errorText = *problem;
    }
    EventsCoreAnalytics::DownloadError(request->analyticsMeta, PackageObjectName(request->config), reasonName,
                                       errorText, url.empty() ? request->analyticsMeta.url : url);
    if (++request->cdnIndex < static_cast<int32_t>(request->cdn.size())) return Start(request);
    request->isStarted = false;
    request->isBehindWait = false;
    const bool wasForced = std::exchange(request->isForcedLastAttempt, false);
    // Tried again from the first base at the next session.
    request->isDeferred = true;
    Invoke(request, request->callbacks, reason);
    if (wasForced) RestartBehindWait(request);
}

void PackagesDownloader::RestartBehindWait(const RequestPtr& request) {
    // The forced attempt cut the network's retries short so that someone waiting would hear soon; that someone has
    // heard now, and the package is still wanted. A callback may have aborted it or asked for it anew.
    if (request->isAborted || request->isStarted || std::ranges::find(_inProcess, request) == _inProcess.end()) return;
    request->isDeferred = false;
    request->isBehindWait = true;
    // Every base has just failed: the retries go on where they would have, on the last one, after a delay.
    request->cdnIndex = static_cast<int32_t>(request->cdn.size()) - 1;
    Start(request, true);
}

void PackagesDownloader::OnAttemptFailed(const RequestPtr& request, PackageCallbackReason reason) {
    Invoke(request, request->callbacksAttempt, reason);
}

std::optional<std::string> PackagesDownloader::CheckFile(const MasterConfigEventPackage& package, bool removeBad) {
    const std::string path =
        PackagesUtils::GetPackagePathUpdateFull(package.packageType, package.packageId, package.updatedAtUnix);
    if (!core::File::Exists(path)) return "File not exists after download";
    try {
        const int64_t size = core::File::Size(path);
        if (size != static_cast<int64_t>(package.sizeBytes)) {
            if (removeBad) core::File::Delete(path);
            return fmt::format("File has wrong size after download. has: {}. need {}. remove", size, package.sizeBytes);
        }
        if (package.crc == 0) return std::nullopt;
        const uint32_t crc = core::CrcCalculator::GetCrc(path);
        if (crc == package.crc) return std::nullopt;
        if (removeBad) core::File::Delete(path);
        return fmt::format("File has wrong crc after download. has: {}. need {}. remove", crc, package.crc);
    } catch (const std::exception& exception) {
        return std::string(exception.what());
    }
}

void PackagesDownloader::Remove(const RequestPtr& request) {
    std::erase(_inProcess, request);
}

void PackagesDownloader::Invoke(const RequestPtr& request, std::vector<EventPackageDownloadCallback> callbacks,
                                PackageCallbackReason reason) {
    for (const EventPackageDownloadCallback& callback : callbacks) {
        // A callback may abort the request, which silences the rest.
        if (request->isAborted) break;
        callback(reason);
    }
}

}  // namespace veltrix::events
