#pragma once

#include <map>

#include "net/client/KNetworkRequestModel.h"
#include "net/content_cache/KVCSCacheController.h"

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::net {

class KNetwork;

/// What one caller asks of `KVCSContentProvider`. Of a caller that joins a running download, only the callbacks and
/// `cacheAvailable` count.
struct KVCSContentRequest {
    /// Follows a CDN base directly, and names the file in the cache.
    std::string contentPath;
    /// Runs at once, with the caller's id.
    Callback<uint64_t> onRegister;
    Callback<BundlePtr> onSuccess;
    Action onFailed;
    /// 0 leaves the download unchecked.
    uint32_t crc = 0;
    /// The exact size of the file; 0 leaves the size unchecked.
    uint64_t sizeBytes = 0;
    /// In fallback order: each one is left at its first failure, and the last one is retried on `retryDelays`.
    std::vector<std::string> cdns;
    /// A verified download has been accepted for the cache, with the base of the CDN that served it: a caller with
    /// more files to fetch can start them there.
    Callback<const std::string&> onCached;
    int priority = 0;
    bool cacheAvailable = true;
    bool internetCheck = true;
    /// Of each attempt; 0 for none. A stalled attempt without one holds its CDN, and a slot of the network client,
    /// for good.
    float timeOutSeconds = 0;
    std::vector<int> retryDelays = KNetworkRequestModel::DefaultDelays();
};

/// Delivers bundles from CDNs through a verified cache. Requests for the same path share one download.
class KVCSContentProvider final : public Object {
public:
    KVCSContentProvider(platform::IQuilAppController& appController, KNetwork& network, core::FileDataType contentType,
                        const std::string& subfolder);

    void RequestContent(KVCSContentRequest request);
    /// Only fills the cache: nothing is loaded, and nothing at all happens when the path is cached already and,
    /// with a `crc`, whole. A damaged file is fetched again. The caller's time-out holds.
    void CacheContent(KVCSContentRequest request);

    bool ContentCached(const std::string& contentPath) const { return _cacheController.ContentCached(contentPath); }
    void InvalidateContent(const std::string& contentPath) { _cacheController.InvalidateCachedFile(contentPath); }
    /// Makes a running download of the path give up its CDN at the next failure, without further delay.
    void ForceUseLastAttemptRequestContent(const std::string& contentPath);

    KVCSCacheController& CacheController() { return _cacheController; }

private:
    struct Download;
    using DownloadPtr = std::shared_ptr<Download>;

    void RequestContentFromServer(const DownloadPtr& download);
    void HandleFileDownloaded(const DownloadPtr& download);
    void HandleBytesDownloaded(const DownloadPtr& download, const Bytes& bytes);
    void TryNextCdn(const DownloadPtr& download);
    void Complete(const DownloadPtr& download, const BundlePtr& bundle);
    void Fail(const DownloadPtr& download);

    Ref<platform::IQuilAppController> _appController;
    Ref<KNetwork> _network;
    KVCSCacheController _cacheController;
    /// By content path.
    std::map<std::string, DownloadPtr> _downloads;
    uint64_t _contentRequestsCreated = 0;
};

}  // namespace veltrix::net
