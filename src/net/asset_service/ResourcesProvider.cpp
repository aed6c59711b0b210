/*
 * Answers requests for files by id from the cache and hands what the cache lacks to
 * `ResourceRequests`. The single-id calls with callbacks wrap them and join the batch calls. Paths
 * are looked up within the call, while bytes come back through `OnCacheRead`. A full hit finishes
 * the handle, reports, and queues the ids for a later update check; anything less sends the whole
 * list out. Downloads report bytes, so for path callers `PathDelivery` starts `DeliverPaths`,
 * which waits for the files to be written and then looks them up.
 */
#include "net/asset_service/ResourcesProvider.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Problems.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "net/asset_service/CoordController.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "net/asset_service/ResourceRequests.h"
#include "net/asset_service/cache/CacheController.h"

namespace veltrix::net {

namespace {

constexpr double kFileExistsTimeoutSeconds = 5;
// Seconds that the first cache hit waits for others, so that a burst of hits becomes one update
// request.
constexpr double kAccumulatingUpdateRequestsInterval = 0.1;

/// `known`, followed by each new one of `ids` once.
ResourceIds Distinct(const ResourceIds& ids, ResourceIds known = {}) {
    // Order is kept, with new ids at the end: `ids` {a, c, a} and `known` {b, a} give {b, a, c}.
    // Repeats already in `known` would stay.
    for (const std::string& id : ids) {
        if (std::ranges::find(known, id) == known.end()) known.push_back(id);
    }
    return known;
}

// Narrows a batch failure to one id: a list without `id` is ignored. The wrapper shares the
// lifetime of `onFailed`.
ResourcesProvider::IdsCallback FailureOf(const std::string& id, const Action& onFailed) {
    return {onFailed.Lifetime(), [=](const ResourceIds& ids) {
                if (std::ranges::find(ids, id) != ids.end()) onFailed();
            }};
}

// A map without `id` is passed over in silence here, unlike in `PathOf`; the failure has to come
// through `FailureOf`.
ResourcesProvider::BytesMapCallback BytesOf(const std::string& id, const ResourcesProvider::BytesCallback& onBytes) {
    return {onBytes.Lifetime(), [=](const ResourceBytesMap& resources) {
                if (resources.contains(id)) onBytes(resources.at(id));
            }};
}

// A map without `id` counts as a failure here and is also reported to analytics, with `stage`
// telling the first delivery from a retry's. The wrapper holds two callbacks that may have
// different lifetimes, so it is tied to neither.
ResourcesProvider::PathMapCallback PathOf(const std::string& id, const ResourcesProvider::PathCallback& onPath,
                                          const Action& onFailed, const char* stage) {
    return {Owner::Forever(), [=](const ResourcePathMap& paths) {
                if (paths.contains(id)) return onPath(paths.at(id));
                KgasAnalytics::Report(KgasAnalytics::Reason::invalid_value, id,
                                      fmt::format("({}) Not path for resource", stage));
                onFailed();
            }};
}

}  // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse,
// and `coord` and `requests` are given references to the members above them. The references also
// need a fixed address, which the `unique_ptr` in the provider gives.
struct ResourcesProvider::Parts {
    Parts(AssetServiceLink serviceLink, const core::IJsonProvider& jsonProvider, int requestsQueueSize)
        : link(std::move(serviceLink)),
          cache(jsonProvider),
          coord(link, cache),
          requests(link, cache, coord, requestsQueueSize) {}

    const AssetServiceLink link;
    CacheController cache;
    CoordController coord;
    ResourceRequests requests;
};

ResourcesProvider::ResourcesProvider(platform::IConfigController& configController, KGASServerLink serverLink,
                                     const core::IJsonProvider& jsonProvider,
                                     std::shared_ptr<IRequestsHeadersProvider> requestsHeadersProvider,
                                     KNetwork& network, int requestsQueueSize) {
    KGASLog::Write(KGASLog::ResourceProvider::Init);
    // Comes before the parts are made, because the cache reports its file errors through
    // `KgasAnalytics`.
    KgasAnalytics::Init(configController);
    _parts = std::make_unique<Parts>(
        AssetServiceLink{network, std::move(serverLink), std::move(requestsHeadersProvider), RequestHelper::Create()},
        jsonProvider, requestsQueueSize);
}

ResourcesProvider::~ResourcesProvider() {
    // Members are released only after this body, so the parts still exist when the helper's node
    // is told to go.
    if (RequestHelper* helper = _parts->link.helper) Destroy(helper->GetNode());
}

bool ResourcesProvider::IsResourceCached(const std::string& resourceId) const {
    return _parts->cache.IsResourceCached(resourceId);
}

std::optional<std::string> ResourcesProvider::GetResourcePath(const std::string& resourceId) {
    std::optional<std::string> path = _parts->cache.ProvideResourcePath(resourceId);
    if (path) {
        // The caller already has a usable file, so the check for a newer one can wait and be
        // batched.
        ScheduleUpdate({resourceId});
    } else {
        // A first download that is still being written lands here too, since the cache gives no
        // path until that write has reported back.
        RequestResource(resourceId, 0);
    }
    return path;
}

void ResourcesProvider::RequestResource(const std::string& resourceId, int priority) {
    _parts->requests.RequestResource({.resourcesId = {resourceId}, .priority = priority});
}

// The single id travels as a batch of one. `onFailed` also goes into the retry wrapper: a retry
// that succeeds but leaves no file on disk reports an empty map, and `PathOf` turns that into
// another `onFailed`.
KGASRequestPtr ResourcesProvider::GetResourcePathAsync(const std::string& resourceId, PathCallback onSuccess,
                                                       Action onFailed, PathCallback onRetrySuccess, int priority) {
    return GetResourcesPathsAsync({resourceId}, PathOf(resourceId, onSuccess, onFailed, "OnSuccessBatch"),
                                  FailureOf(resourceId, onFailed),
                                  PathOf(resourceId, onRetrySuccess, onFailed, "OnRetrySuccessBatch"), priority);
}

KGASRequestPtr ResourcesProvider::GetResourcePath(const std::string& resourceId, PathCallback onSuccess,
                                                  Action onFailed, PathCallback onRetrySuccess, int priority) {
    return GetResourcePathAsync(resourceId, std::move(onSuccess), std::move(onFailed), std::move(onRetrySuccess),
                                priority);
}

KGASRequestPtr ResourcesProvider::GetResourcesPaths(const ResourceIds& resourcesId, PathMapCallback onSuccess,
                                                    IdsCallback onFailed, PathMapCallback onRetrySuccess,
                                                    int priority) {
    return GetResourcesPathsAsync(resourcesId, std::move(onSuccess), std::move(onFailed), std::move(onRetrySuccess),
                                  priority);
}

KGASRequestPtr ResourcesProvider::GetResourceAsBytesArray(const std::string& resourceId, BytesCallback onSuccess,
                                                          Action onFailed, BytesCallback onRetrySuccess, int priority) {
    return GetResourcesAsBytesArrays({resourceId}, BytesOf(resourceId, onSuccess), FailureOf(resourceId, onFailed),
                                     BytesOf(resourceId, onRetrySuccess), priority);
}

KGASRequestPtr ResourcesProvider::GetResourcesPathsAsync(const ResourceIds& resourcesId, PathMapCallback onSuccess,
                                                         IdsCallback onFailed, PathMapCallback onRetrySuccess,
                                                         int priority) {
    const KGASRequestPtr handle = GenerateResourceRequest();
    // Repeats must go before the sizes are compared below: for {a, a} the map can hold only one
    // path, so a cached file would look like a miss.
    const ResourceIds ids = Distinct(resourcesId);
    ResourcePathMap paths;
    for (const std::string& id : ids) {
        if (const auto path = _parts->cache.ProvideResourcePath(id)) paths.emplace(id, *path);
    }
    // An empty list also passes, as 0 equals 0, and gets `onSuccess` with an empty map. On a
    // partial hit the paths found here are not reported: with two of three cached, all three ids
    // go into the request.
    if (paths.size() == ids.size()) {
        handle->OnFinished();
        onSuccess(paths);
        ScheduleUpdate(ids);
        return handle;
    }

    // A retry has no failure list: it reports what it found, even when that is nothing.
    const auto onFound = [onSuccess](const ResourcePathMap& found) {
        // Ids without a path go to `onFailed` instead. If only a of {a, b} has a file, `onSuccess`
        // gets {a} and `onFailed` gets {b}; if neither has, only `onFailed` runs.
        if (!found.empty()) onSuccess(found);
    };
    _parts->requests.RequestResource(
        KGASLog::LogResourcesCallbacks({.resourcesId = ids,
                                        .onSuccess = PathDelivery({this, onFound}, onFailed, true),
                                        .onFailed = onFailed,
                                        .onRetrySuccess = PathDelivery(onRetrySuccess, {}, false),
                                        .needCallCallbacks = true,
                                        .priority = priority,
                                        .kgasRequest = handle}));
    return handle;
}

KGASRequestPtr ResourcesProvider::GetResourcesAsBytesArrays(const ResourceIds& resourcesId, BytesMapCallback onSuccess,
                                                            IdsCallback onFailed, BytesMapCallback onRetrySuccess,
                                                            int priority) {
    // The handle is made before the read starts, because the read can complete within the call and
    // `OnCacheRead` then needs it. Copies of the model share that one handle.
    const RequestResourceModel model = KGASLog::LogResourcesCallbacks({.resourcesId = Distinct(resourcesId),
                                                                       .onSuccess = std::move(onSuccess),
                                                                       .onFailed = std::move(onFailed),
                                                                       .onRetrySuccess = std::move(onRetrySuccess),
                                                                       .needCallCallbacks = true,
                                                                       .priority = priority,
                                                                       .kgasRequest = GenerateResourceRequest()});
    // The timeout holds for each read by itself, and a read that runs out of time is left out of
    // `hits` like a missing file.
    _parts->cache.ProvideResourcesAsDictionary(
        model.resourcesId, _parts->link.settings.timeOut,
        {this, [this, model](ResourceBytesMap hits) { OnCacheRead(model, std::move(hits)); }});
    return model.kgasRequest;
}

void ResourcesProvider::InvalidateResource(const std::string& resourceId) {
    _parts->cache.ClearCachedResource(resourceId);
}

Routine ResourcesProvider::WaitForResourceExists(std::string resourceId, Action onWaitEnded) {
    const double deadline = Time::Now() + kFileExistsTimeoutSeconds;
    const CacheController& cache = _parts->cache;
    KGASLog::Write(KGASLog::ResourceProvider::WaitExist, [&] { return resourceId; });
    // A file that exists but is being rewritten keeps the wait going too. Reaching the deadline
    // ends it in the same way as success, so whoever waits must ask the cache afterwards.
    while (Time::Now() < deadline && (cache.IsCachingResource(resourceId) || !cache.IsResourceCached(resourceId))) {
        co_await NextFrame();
    }
    KGASLog::Write(KGASLog::ResourceProvider::WaitExistFinished, [&] { return resourceId; });
    onWaitEnded();
}

KGASRequestPtr ResourcesProvider::GenerateResourceRequest() {
    // The counter goes up first, so the first handle gets 1.
    return std::make_shared<KGASRequest>(++_lastResourceRequestId);
}

void ResourcesProvider::OnCacheRead(RequestResourceModel model, ResourceBytesMap hits) {
    // The sizes can be compared because the ids were made distinct before the read.
    if (hits.size() == model.resourcesId.size()) {
        model.kgasRequest->OnFinished();
        model.onSuccess(hits);
        return ScheduleUpdate(model.resourcesId);
    }
    if (!hits.empty()) Guarded([&] { model.onSuccess(hits); });

    // Must run before `hits` is moved from. `resourcesId` stays whole, so the request still covers
    // the cached ids.
    for (const auto& [id, bytes] : hits) model.deliveredIds.insert(id);
    const auto all = std::make_shared<ResourceBytesMap>(std::move(hits));
    // Each report adds to the same map: with a cached, downloads {b} and then {b, c} reach the
    // caller as {a, b} and {a, b, c}. `insert` keeps an entry that is already there, so a stays as
    // it was read from the cache. `onRetrySuccess` is not wrapped, and its reports come without
    // the hits.
    model.onSuccess = {this, [all, onSuccess = model.onSuccess](const ResourceBytesMap& downloaded) {
                           all->insert(downloaded.begin(), downloaded.end());
                           onSuccess(*all);
                       }};
    _parts->requests.RequestResource(std::move(model));
}

ResourcesProvider::BytesMapCallback ResourcesProvider::PathDelivery(PathMapCallback onFound, IdsCallback onMissing,
                                                                    bool onlyLatest) {
    // One counter for all reports that go through this callback. It starts at 0 and stays there
    // without `onlyLatest`, so the test in `DeliverPaths` then never silences a report.
    const auto latestCount = std::make_shared<size_t>();
    return {this, [=, this](const ResourceBytesMap& resources) {
                ResourceIds ids;
                for (const auto& [id, bytes] : resources) ids.push_back(id);
                // Size stands for recency, as later reports include the earlier ids. After {a} and
                // then {a, b} the count is 2: the first delivery sees 2 > 1 and stops, the second
                // sees 2 > 2 fail and reports.
                if (onlyLatest) *latestCount = ids.size();
                _parts->link.StartRoutine(DeliverPaths(std::move(ids), latestCount, onFound, onMissing));
            }};
}

Routine ResourcesProvider::DeliverPaths(ResourceIds ids, std::shared_ptr<size_t> latestCount, PathMapCallback onFound,
                                        IdsCallback onMissing) {
    std::vector<RoutineHandle> waits;
    // All waits start before the first is awaited, so they run side by side: ten absent files take
    // about five seconds together, not fifty.
    for (const std::string& id : ids) waits.push_back(_parts->link.StartRoutine(WaitForResourceExists(id, {})));
    for (const RoutineHandle& wait : waits) co_await wait;
    // More has arrived meanwhile, and that delivery will report these too.
    if (*latestCount > ids.size()) co_return;

    ResourcePathMap found;
    ResourceIds missing;
    for (const std::string& id : ids) {
        // Looked up only now, because a wait may have ended by timeout.
        if (const auto path = _parts->cache.ProvideResourcePath(id)) {
            found.emplace(id, *path);
        } else {
            missing.push_back(id);
        }
    }
    // Runs even when nothing was found; the first delivery's callback filters that out, a retry's
    // does not.
    onFound(found);
    if (!missing.empty()) onMissing(missing);
}

void ResourcesProvider::ScheduleUpdate(const ResourceIds& ids) {
    // Only the first ids start the timer, and later ones do not restart it, so steady traffic
    // cannot put the update off. {a, b} and then {b, c} within the interval become one request for
    // {a, b, c}.
    if (!_updateRequestsRoutine.IsRunning() && !ids.empty()) {
        _updateRequestsRoutine =
            _parts->link.CallAfter(kAccumulatingUpdateRequestsInterval, {this, &ResourcesProvider::RequestUpdates});
        KGASLog::Write(KGASLog::ResourceProvider::RequestUpdateScheduled, [&] { return Join(ids, ", "); });
    }
    _resourcesToUpdate = Distinct(ids, std::move(_resourcesToUpdate));
}

void ResourcesProvider::RequestUpdates() {
    KGASLog::Write(KGASLog::ResourceProvider::RequestUpdateStarted, [&] { return Join(_resourcesToUpdate, ", "); });
    // The handle and the list are both reset before the request goes out, so ids scheduled while
    // it is being made start a new timer and a new batch.
    _updateRequestsRoutine = {};
    _parts->requests.RequestResource({.resourcesId = std::exchange(_resourcesToUpdate, {})});
}

}  // namespace veltrix::net
