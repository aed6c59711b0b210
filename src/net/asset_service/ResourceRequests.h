#pragma once

#include "net/asset_service/CdnDownloader.h"
#include "net/asset_service/SilentRetries.h"

namespace veltrix::net {

class CacheController;
class CoordController;

/// Carries requests through: asks the service what is missing or changed, downloads that, and caches it.
/// Every id that a caller awaits ends in its `onSuccess` or its `onFailed`.
class ResourceRequests final : public Object {
public:
    /// At most `requestsQueueSize` requests run at once; below 1 there is no limit.
    ResourceRequests(const AssetServiceLink& link, CacheController& cache, CoordController& coord,
                     int requestsQueueSize);

    void RequestResource(RequestResourceModel model);
    void StopRetries(const ResourceIds& ids) { _retries.Stop(ids); }

    /// Each counts from its content request until its downloads have ended.
    int RequestsInProcess() const { return _requestsInProcess; }

private:
    struct Request;
    using RequestPtr = std::shared_ptr<Request>;

    bool HasFreeSlot() const { return _requestsQueueSize < 1 || _requestsInProcess < _requestsQueueSize; }
    void AddRequestToWaitList(const RequestPtr& request);
    void OnWaitTimedOut(const RequestPtr& request);
    void StartWaitingRequests();
    void OnRequestFinished();

    void RequestResourceUrl(const RequestPtr& request);
    void OnContentFailed(const RequestPtr& request, int64_t responseCode);
    void OnContentAnswered(const RequestPtr& request, const Bytes& body);
    void HandleUnlisted(const RequestPtr& request, const std::string& id);

    void DownloadNext(const RequestPtr& request);
    void OnDownloaded(const RequestPtr& request, const ResourceResponseModel& entry, Bytes bytes);
    void FinishDownloads(const RequestPtr& request);

    const AssetServiceLink& _link;
    CacheController& _cache;
    CoordController& _coord;
    CdnDownloader _downloader;
    SilentRetries _retries;
    const int _requestsQueueSize;
    int _requestsInProcess = 0;
    std::vector<RequestPtr> _waitList;
};

}  // namespace veltrix::net
