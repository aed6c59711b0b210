#include "net/content_cache/KVCSContentProvider.h"

#include <algorithm>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/FileException.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/base/Problems.h"
#include "net/client/KNetwork.h"
#include "net/client/KNetworkHeaders.h"
#include "net/content_cache/KvcsAnalytics.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::net {

using enum KvcsAnalytics::Reason;

namespace {

std::unique_ptr<ICachedContentProvider> OpenStore(core::FileDataType contentType, const std::string& subfolder) {
    return std::make_unique<CachedContentProvider>(std::make_unique<core::FileBinaryDataProvider>(
        contentType, core::Path::Combine("com.tolvane.kvcs", subfolder)));
}

uint32_t CrcOfFileOrZero(const std::string& file) {
    try {
        return core::CrcCalculator::GetCrc(file);
    } catch (const core::FileException&) {
        return 0;
    }
}

}  // namespace

/// One content path in flight, with everyone who waits for it.
struct KVCSContentProvider::Download {
    /// The first caller's request, which decides how the content is fetched.
    const KVCSContentRequest settings;
    std::vector<KVCSContentRequest> callers;
    size_t cdnIndex = 0;
    uint64_t networkRequestId = 0;

    const std::string& Path() const { return settings.contentPath; }

    bool IsSilent() const {
        return std::ranges::none_of(callers, [](const KVCSContentRequest& caller) { return bool(caller.onSuccess); });
    }

    bool AnyRequestUsesCache() const { return std::ranges::any_of(callers, &KVCSContentRequest::cacheAvailable); }

    /// A file cut short or padded is refused before it is hashed.
    bool CheckSize(uint64_t size) const { return settings.sizeBytes == 0 || size == settings.sizeBytes; }

    /// Reports a mismatch.
    bool CheckCrc(uint32_t computed) const {
        if (computed == settings.crc) return true;
        KvcsAnalytics::SendCrcFailed(Path(), settings.crc, computed, settings.cdns[cdnIndex]);
        return false;
    }

    void NotifyCached() const {
        // By index: a callback may join this download.
        for (size_t i = 0; i < callers.size(); ++i) Guarded([&] { callers[i].onCached(settings.cdns[cdnIndex]); });
    }
};

KVCSContentProvider::KVCSContentProvider(platform::IQuilAppController& appController, KNetwork& network,
                                         core::FileDataType contentType, const std::string& subfolder)
    : _appController(appController), _network(network), _cacheController(OpenStore(contentType, subfolder)) {}

void KVCSContentProvider::RequestContent(KVCSContentRequest request) {
    const auto [entry, isNew] = _downloads.try_emplace(request.contentPath);
    if (isNew) entry->second = std::make_shared<Download>(request);
    const DownloadPtr download = entry->second;
    download->callers.push_back(request);
    Guarded([&] { request.onRegister(++_contentRequestsCreated); });
    if (!isNew) return;

    // The path comes from outside and names the cache file: one that would leave the store is refused unsent.
    if (_cacheController.GetContentAbsolutePath(download->Path()).empty()) {
        KvcsAnalytics::SendGameHandledException(invalid_value, download->Path(), "content path is outside the store");
        Fail(download);
    } else if (const BundlePtr cached =
                   request.cacheAvailable ? _cacheController.GetContent(download->Path()) : nullptr) {
        Complete(download, cached);
    } else {
        RequestContentFromServer(download);
    }
}

void KVCSContentProvider::CacheContent(KVCSContentRequest request) {
    if (ContentCached(request.contentPath)) {
        // Nothing loads a file that is only cached, so its damage on disk shows only here.
        if (request.crc == 0 ||
            CrcOfFileOrZero(_cacheController.GetContentAbsolutePath(request.contentPath)) == request.crc) {
            return;
        }
        KvcsAnalytics::SendGameHandledException(invalid_value, request.contentPath, "cached file has another crc");
        InvalidateContent(request.contentPath);
    }
    request.onSuccess = {};
    request.cacheAvailable = true;
    request.internetCheck = true;
    RequestContent(std::move(request));
}

void KVCSContentProvider::ForceUseLastAttemptRequestContent(const std::string& contentPath) {
    const auto found = _downloads.find(contentPath);
    if (found != _downloads.end()) _network->ForceRunLastAttempt(found->second->networkRequestId);
}

void KVCSContentProvider::RequestContentFromServer(const DownloadPtr& download) {
    const KVCSContentRequest& settings = download->settings;
    const size_t cdnIndex = download->cdnIndex;
    if (cdnIndex >= settings.cdns.size()) return Fail(download);

    const bool isToFile = download->AnyRequestUsesCache();
    const std::string file = _cacheController.GetContentAbsolutePath(download->Path());
    if (isToFile) {
        // Until the new file has been verified, it must not pass for the old one.
        _cacheController.RemoveCachedContentPath(download->Path());
        try {
            core::Directory::CreateParentOf(file);
        } catch (const core::FileException& error) {
            // A folder that cannot be made now fails every CDN alike; the next one is tried all the same.
            KvcsAnalytics::SendGameHandledException(invalid_value, download->Path(), error.what());
            InvalidateContent(download->Path());
            return TryNextCdn(download);
        }
    }

    const auto onSuccess = [this, download, isToFile](const KNetworkRequestSucceedResult& result) {
        isToFile ? HandleFileDownloaded(download) : HandleBytesDownloaded(download, result.downloadHandler->Data());
    };
    const uint64_t id = _network->Get({
        .url = settings.cdns[cdnIndex] + download->Path(),
        .downloadHandlerProvider = isToFile ? KNetworkDownloadHandlerProviders::FileHandlerProvider(file)
                                            : KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
        .priority = settings.priority,
        .headers = {{"user-agent", KNetworkHeaders::UserAgent(_appController->Kaid())},
                    {"x-quil-kaid", _appController->Kaid()},
                    {"x-quil-kuid", _appController->Kuid()}},
        .onSuccess = {this, onSuccess},
        .onFailed = {this, [this, download](const KNetworkRequestFailedResult&) { TryNextCdn(download); }},
        .timeOutSeconds = settings.timeOutSeconds,
        .internetCheck = settings.internetCheck,
        // Only the last CDN waits out retries: while another one is left, it answers sooner than a retry would.
        .retryDelays = cdnIndex + 1 < settings.cdns.size() ? std::vector<int>() : settings.retryDelays,
    });
    // A request that was refused on the spot has already moved on to the next CDN, under a newer id.
    if (download->cdnIndex == cdnIndex) download->networkRequestId = id;
}

void KVCSContentProvider::HandleFileDownloaded(const DownloadPtr& download) {
    const std::string file = _cacheController.GetContentAbsolutePath(download->Path());
    if (!core::File::Exists(file)) return TryNextCdn(download);
    if (!download->CheckSize(static_cast<uint64_t>(core::File::Size(file))) ||
        (download->settings.crc != 0 && !download->CheckCrc(CrcOfFileOrZero(file)))) {
        InvalidateContent(download->Path());
        return TryNextCdn(download);
    }
    _cacheController.MarkContentCached(download->Path());
    download->NotifyCached();
    if (download->IsSilent()) {
        _downloads.erase(download->Path());
        return;
    }
    const BundlePtr bundle = Bundle::LoadFromFile(file);
    if (!bundle) {
        KvcsAnalytics::SendGameHandledException(read_exception, download->Path(),
                                                "error on load asset bundle from file");
    }
    Complete(download, bundle);
}

void KVCSContentProvider::HandleBytesDownloaded(const DownloadPtr& download, const Bytes& bytes) {
    const uint32_t crc = download->settings.crc;
    if (bytes.empty() || !download->CheckSize(bytes.size()) ||
        (crc != 0 && !download->CheckCrc(core::CrcCalculator::GetCrc(bytes)))) {
        return TryNextCdn(download);
    }
    if (download->AnyRequestUsesCache()) {
        _cacheController.CacheContent(download->Path(), bytes, crc);
        download->NotifyCached();
    }
    if (download->IsSilent()) {
        _downloads.erase(download->Path());
        return;
    }
    Complete(download, Bundle::LoadFromBytes(bytes));
}

void KVCSContentProvider::TryNextCdn(const DownloadPtr& download) {
    ++download->cdnIndex;
    RequestContentFromServer(download);
}

void KVCSContentProvider::Complete(const DownloadPtr& download, const BundlePtr& bundle) {
    if (!bundle) {
        InvalidateContent(download->Path());
        return TryNextCdn(download);
    }
    _downloads.erase(download->Path());
    // Nobody takes the bundle of a request that only asked for the cache.
    if (download->IsSilent()) return bundle->Unload();
    for (const KVCSContentRequest& caller : download->callers) Guarded([&] { caller.onSuccess(bundle); });
}

void KVCSContentProvider::Fail(const DownloadPtr& download) {
    _downloads.erase(download->Path());
    for (const KVCSContentRequest& caller : download->callers) Guarded(caller.onFailed);
}

}  // namespace veltrix::net
