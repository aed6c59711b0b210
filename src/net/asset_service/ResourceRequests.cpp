/*
 * Takes a request for resources from its arrival to its callbacks, within a limited number of
 * slots. `RequestResource` fails it when offline, puts it in the wait list when there are no CDNs
 * or no free slot, and otherwise starts it. A started request asks the service what is missing or
 * out of date, then downloads the listed entries in turn, caching each and delivering those that
 * are awaited. From `RequestResourceUrl` on, every path must end in exactly one
 * `OnRequestFinished`, which frees the slot and starts waiting requests. Background retries come
 * back through `RequestResource`.
 */
#include "net/asset_service/ResourceRequests.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/hashing/CrcCalculator.h"
#include "engine/base/Log.h"
#include "engine/base/Problems.h"
#include "engine/base/Strings.h"
#include "net/asset_service/CoordController.h"
#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "net/asset_service/cache/CacheController.h"
#include "net/asset_service/cache/CacheFiles.h"

namespace veltrix::net {

using enum KgasAnalytics::Reason;

namespace {

constexpr const char* kResourceApi = "content";

// These three codes are final; after any other, such as 503, the content request is tried again in
// the background.
bool NeedRetryByCode(int64_t code) {
    return code != 200 && code != 304 && code != 404;
}

}  // namespace

/// A request and how far it has come. The caller's code runs guarded: a fault in it must not cost a slot for ever.
struct ResourceRequests::Request {
    RequestResourceModel model;
    RoutineHandle waitTimeOut;
    /// What the service listed; they are downloaded one after another.
    std::vector<ResourceResponseModel> entries;
    size_t nextEntry = 0;
    // Counts just the entries handed to the caller; those it does not await are cached but not
    // counted.
    size_t entriesDelivered = 0;
    ResourceIds failedDownloads;
    ResourceBytesMap delivered;

    void Deliver(const std::string& id, Bytes bytes) {
        delivered[id] = std::move(bytes);
        Guarded([this] { model.onSuccess(delivered); });
    }

    void Fail(const ResourceIds& ids) const {
        KGASLog::Write(KGASLog::ResourceProvider::RequestFail, [&] { return Join(ids, ", "); });
        if (model.needCallCallbacks) Guarded([&] { model.onFailed(ids); });
    }

    void MarkFinished() const {
        if (model.kgasRequest) Guarded([this] { model.kgasRequest->OnFinished(); });
    }

    ResourceIds ListedIds() const {
        ResourceIds ids;
        for (const ResourceResponseModel& entry : entries) ids.push_back(entry.resourceId);
        return ids;
    }
};

ResourceRequests::ResourceRequests(const AssetServiceLink& link, CacheController& cache, CoordController& coord,
                                   int requestsQueueSize)
    : _link(link),
      _cache(cache),
      _coord(coord),
      _downloader(link),
      _retries(link, {this, &ResourceRequests::RequestResource}),
      _requestsQueueSize(requestsQueueSize) {
    // For good, not once: an answer without CDNs drops the list again, and the requests that then wait for it must
    // start when the next list comes, not at their time-out. For that they start only while there is a list.
    _coord.OnCDNsUpdated.Subscribe(this, &ResourceRequests::StartWaitingRequests);
}

void ResourceRequests::RequestResource(RequestResourceModel model) {
    KGASLog::Write(KGASLog::ResourceProvider::TryRequest, [&] { return Join(model.resourcesId, ", "); });
    // A new request from a caller replaces the background retries of the same ids; an attempt made
    // by the retries must not stop its own series.
    if (!model.isSilent) _retries.Stop(model.resourcesId);
    const auto request = std::make_shared<Request>(std::move(model));
    if (!_link.network->HasInternet()) {
        KGASLog::Write(KGASLog::ResourceProvider::RequestFailInternet);
        // Started before the caller is told: if its callback asks for the same ids at once, that
        // request stops this retry.
        _retries.Start(request->model);
        request->Fail(request->model.resourcesId);
    } else if (!_coord.HasCDNs()) {
        KGASLog::Write(KGASLog::ResourceProvider::RequestFailCdns);
        AddRequestToWaitList(request);
        // A request now depends on the list, so the coord request should not sit out a long
        // cool-down.
        _coord.ResetRequestCoordCooldown();
    } else if (HasFreeSlot()) {
        KGASLog::Write(KGASLog::ResourceProvider::RequestStart);
        RequestResourceUrl(request);
    } else {
        AddRequestToWaitList(request);
    }
}

void ResourceRequests::AddRequestToWaitList(const RequestPtr& request) {
    KGASLog::Write(KGASLog::ResourceProvider::RequestWait, [&] { return Join(request->model.resourcesId, ", "); });
    _waitList.push_back(request);
    if (_link.settings.timeOut <= 0) return;
    request->waitTimeOut =
        _link.CallAfter(_link.settings.timeOut, {this, [this, request] { OnWaitTimedOut(request); }});
}

void ResourceRequests::OnWaitTimedOut(const RequestPtr& request) {
    KGASLog::Write(KGASLog::ResourceProvider::WaitTimeout, [&] { return Join(request->model.resourcesId, ", "); });
    // Taken off the list first, so that it cannot be started after it has been failed.
    std::erase(_waitList, request);
    _retries.Start(request->model);
    request->Fail(request->model.resourcesId);
}

void ResourceRequests::StartWaitingRequests() {
    // Checked anew on each pass, since starting a request takes a slot, and one that fails to
    // serialize comes back here through `OnRequestFinished` and changes the list.
    while (!_waitList.empty() && HasFreeSlot() && _coord.HasCDNs()) {
        // Among equal priorities the earliest wins, as `max_element` returns the first: of 1, 5, 5
        // the middle one starts.
        const auto first =
            std::ranges::max_element(_waitList, {}, [](const RequestPtr& request) { return request->model.priority; });
        const RequestPtr request = *first;
        _waitList.erase(first);
        // Otherwise the time-out would fail a request that is already running.
        request->waitTimeOut.Stop();
        KGASLog::Write(KGASLog::ResourceProvider::StartFromWait,
                       [&] { return Join(request->model.resourcesId, ", "); });
        RequestResourceUrl(request);
    }
}

void ResourceRequests::OnRequestFinished() {
    // The slot must be free before the waiting requests are looked at, or the next one would stay
    // in the list.
    --_requestsInProcess;
    KGASLog::Write(KGASLog::ResourceProvider::PrintRequestsInProcess, [this] { return _requestsInProcess; });
    StartWaitingRequests();
}

void ResourceRequests::RequestResourceUrl(const RequestPtr& request) {
    // Taken before anything can fail, because the early return below gives the slot back.
    ++_requestsInProcess;
    ResourcesRequest wanted;
    for (const std::string& id : request->model.resourcesId) {
        wanted.resources[id] = _cache.GetCachedResourceMeta(id).value_or(CachedResourceMetaV2()).eTag;
    }
    std::string error;
    std::optional<Bytes> body = KGASFacade::TrySerialize(wanted, &error);
    if (!body) {
        request->Fail(request->model.resourcesId);
        Log::Error(fmt::format("{} {}", KgasLogTag::Tag, error));
        return OnRequestFinished();
    }

    KNetworkRequestModel post = _link.SingleAttempt(_link.settings.link + kResourceApi, request->model.priority);
    post.headers = RequestsHeaders::CreateForResource(*_link.headersProvider);
    post.data = std::move(*body);
    post.onSuccess = {this, [this, request](const KNetworkRequestSucceedResult& result) {
                          OnContentAnswered(request, result.downloadHandler->Data());
                      }};
    post.onFailed = {this, [this, request](const KNetworkRequestFailedResult& result) {
                         OnContentFailed(request, result.responseCode);
                     }};
    _link.network->Post(std::move(post));
    KGASLog::Write(KGASLog::ResourceProvider::RequestStarted, [&] { return Join(request->model.resourcesId, ", "); });
}

void ResourceRequests::OnContentFailed(const RequestPtr& request, int64_t responseCode) {
    KGASLog::Write(KGASLog::ResourceProvider::KNetworkRequestFailed, [&] { return responseCode; });
    request->Fail(request->model.resourcesId);
    if (NeedRetryByCode(responseCode)) {
        KGASLog::Write(KGASLog::ResourceProvider::StartSilent);
        _retries.Start(request->model);
    } else {
        KGASLog::Write(KGASLog::ResourceProvider::StopRetries);
        _retries.Stop(request->model.resourcesId);
    }
    OnRequestFinished();
}

void ResourceRequests::OnContentAnswered(const RequestPtr& request, const Bytes& body) {
    const ResourceIds& ids = request->model.resourcesId;
    // Stands for an empty body, which is not parsed; a failed parse puts its own text here.
    std::string error = "Response data is empty";
    const auto answer =
        body.empty() ? std::nullopt : KGASFacade::TryDeserialize<ResourcesResponseModelV2>(body, &error);
    if (!answer) {
        request->Fail(ids);
        KgasAnalytics::Report(body.empty() ? no_data : parse_error, Join(ids, ", "), error);
        return OnRequestFinished();
    }

    request->entries = answer->value;
    KGASLog::Write(KGASLog::ResourceProvider::RequestResult, [&] { return request->entries.size(); });
    // What was asked for but not listed: asked for a, b, c and given b, it keeps a and c.
    ResourceIds unlisted = ids;
    for (const ResourceResponseModel& entry : request->entries) std::erase(unlisted, entry.resourceId);

    // Done before the downloads, since those may start new retries for what fails, and a later
    // stop would end them too.
    if (!unlisted.empty()) _retries.Stop(ids);
    // With nothing to download the slot is free at once; reading unlisted resources from the cache
    // does not hold one.
    request->entries.empty() ? OnRequestFinished() : DownloadNext(request);
    for (const std::string& id : unlisted) HandleUnlisted(request, id);
    if (!unlisted.empty()) request->MarkFinished();
}

// The service leaves out both what is current in the cache and what it does not have.
void ResourceRequests::HandleUnlisted(const RequestPtr& request, const std::string& id) {
    if (!_cache.IsResourceCached(id)) {
        request->Fail({id});
        return KgasAnalytics::Report(no_data, id, "missing resource");
    }
    _cache.UpdateResourceExpirationSeconds(id, 0);
    // A caller that was not given its cached copy first, as a request for paths is not, waits for it still.
    if (!request->model.Awaits(id)) return;
    _cache.ProvideResourceAsBytesArray(id, _link.settings.timeOut, {this, [request, id](std::optional<Bytes> bytes) {
                                                                        bytes ? request->Deliver(id, std::move(*bytes))
                                                                              : request->Fail({id});
                                                                    }});
}

void ResourceRequests::DownloadNext(const RequestPtr& request) {
    if (request->nextEntry == request->entries.size()) return FinishDownloads(request);

    const ResourceResponseModel& entry = request->entries[request->nextEntry++];
    // The lambda holds its own copy of the entry and calls `DownloadNext` whatever the outcome, so
    // one failure does not stop the rest.
    const auto onEnded = [this, request, entry](std::optional<Bytes> bytes) {
        if (bytes) {
            OnDownloaded(request, entry, std::move(*bytes));
        } else {
            request->failedDownloads.push_back(entry.resourceId);
        }
        DownloadNext(request);
    };
    // The CDN list is read again for each entry, so a list that changes between downloads serves
    // the later ones.
    _downloader.Download(entry, _coord.CDNs(), request->model.priority, {this, onEnded});
}

void ResourceRequests::OnDownloaded(const RequestPtr& request, const ResourceResponseModel& entry, Bytes bytes) {
    // A negative keeping time is stored as 0. The CRC is computed from the bytes received, as the
    // listed one may be 0, meaning unchecked.
    const CachedResourceMetaV2 meta{entry.etag, std::max(entry.expirationTime, 0),
                                    CacheFiles::FormatAccessTime(DateTime::UtcNow()),
                                    core::CrcCalculator::GetCrc(bytes)};
    // Must come before `Deliver` below, which moves the bytes away.
    _cache.CacheResource(entry.resourceId, bytes, meta, {this, [handle = request->model.kgasRequest](bool isWritten) {
                                                             if (handle) handle->OnCachedStateChanged(isWritten);
                                                         }});
    if (!request->model.Awaits(entry.resourceId)) return;
    ++request->entriesDelivered;
    request->Deliver(entry.resourceId, std::move(bytes));
}

void ResourceRequests::FinishDownloads(const RequestPtr& request) {
    // With three awaited entries of which one failed, 2 is not 3, so the request is not marked
    // finished here.
    if (request->entriesDelivered == request->entries.size()) {
        _retries.Stop(request->ListedIds());
        request->MarkFinished();
    }
    if (!request->failedDownloads.empty()) {
        request->Fail(request->failedDownloads);
        RequestResourceModel retry = request->model;
        // The copy keeps the callbacks and the priority and narrows the ids: if b of a, b, c
        // failed, only b is asked for again.
        retry.resourcesId = request->failedDownloads;
        _retries.Start(retry);
    }
    OnRequestFinished();
}

}  // namespace veltrix::net
