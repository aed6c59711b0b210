#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/EventsRecords.h"
#include "liveops/events/SubControllerNetwork.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::events {

using EventPackageDownloadCallback = Callback<PackageCallbackReason>;
/// The cache's hand-over of a good file; true when the cache took it.
using PackageCallback = std::function<bool(const MasterConfigEventPackage&, const AnalyticsEventMeta&)>;

/// Obtains and checks the list of CDN bases.
class CdnController final : public Object {
public:
    void Initialize(SubControllerNetwork& network) { _network = &network; }
    void RequestCdn();
    /// A new app session: asks again when the last attempt failed.
    void OnSessionChanged();
    /// An outstanding request makes its current or next attempt its last. When that fails, the list is asked for
    /// again after a retry delay, with the network's retries: the one who waited has heard, the others still wait.
    void ForceRunLastAttempt();
    /// Null while no list is accepted.
    const std::vector<std::string>* GetApi() const { return _isCdnCorrect ? &_cdn.api : nullptr; }

    bool IsCdnRequested() const { return _isCdnRequested; }
    bool IsCdnReceived() const { return _isCdnReceived; }
    bool IsCdnCorrect() const { return _isCdnCorrect; }

    Event<> CdnReceived;
    Event<> CdnFailed;

private:
    void Ask(bool isAfterFailure);
    void OnCdnReceived(bool success, const Bytes& bytes, const std::string& reason, const std::string& error,
                       const std::string& url);
    void Fail();

    SubControllerNetwork* _network = nullptr;
    uint64_t _requestId = 0;
    bool _isForced = false;
    CdnContent _cdn;
    bool _isCdnRequested = false;
    bool _isCdnReceived = false;
    bool _isCdnCorrect = false;
};

/// Fetches packages from the CDN bases in order, checks each file's size and CRC-32 and hands good files to the
/// cache. One request serves every asker of the same package version.
class PackagesDownloader final : public Object {
public:
    struct PackageRequest {
        MasterConfigEventPackage config;
        AnalyticsEventMeta analyticsMeta;
        std::vector<EventPackageDownloadCallback> callbacks;
        std::vector<EventPackageDownloadCallback> callbacksAttempt;
        bool useColdUpdate = false;
        bool isStarted = false;
        /// Waits for the next app session.
        bool isDeferred = false;
        bool isAborted = false;
        /// Someone waits on it: each base gets a single attempt, without the network's retry delays, until the
        /// request ends.
        bool isForcedLastAttempt = false;
        /// Started again behind a wait that has heard of its failure: a watch that is still on does not hurry it.
        bool isBehindWait = false;
        std::vector<std::string> cdn;
        int32_t cdnIndex = 0;
        /// Real seconds since the run began: the wall clock may move back while the file comes.
        double startTime = 0;
        uint64_t requestId = 0;
        /// Counts the starts, so that a start can tell whether its request moved on before the network answered.
        uint32_t starts = 0;
    };
    using RequestPtr = std::shared_ptr<PackageRequest>;

    void Initialize(SubControllerNetwork& network, platform::IQuilUtils* utils, PackageCallback addToRegistry,
                    PackageCallback addToUpdate);

    void Download(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                  EventPackageDownloadCallback onDone, bool useColdUpdate, bool isOnNewSession,
                  EventPackageDownloadCallback onAttemptFailed);
    /// The running or next attempt is the last on its base, and so is the one attempt on each base still to try.
    /// When the last base fails, the askers hear of it and the retries go on behind them, a retry delay later.
    /// `meta` names the event that hurries it; the request keeps reporting under the meta of the ask that made it,
    /// which the time and address of the download are written to.
    void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta);
    /// One asker leaves: its callbacks are dropped, those of its failed attempts too (known by the same owner), and
    /// the download stops only when no asker is left. Without an asker, every asker leaves. Stopping it for one asker
    /// left the others, whom an abort tells nothing, waiting for a package that never came.
    void AbortDownload(const MasterConfigEventPackage& package, const EventPackageDownloadCallback& asker = {});
    void OnSessionChanged();
    /// Someone watches the downloads while `isWatching` holds, as the player does behind a loading screen: a
    /// running request makes its current attempt its last, and so does every request that starts meanwhile, on each
    /// base it tries. The network's retry delays are minutes long; a watched request ends within its time-outs.
    /// One that fails is told to its askers, and then goes back to the network's retries, out of the watch's hurry.
    void HurryWhile(std::function<bool()> isWatching);

    const std::vector<RequestPtr>& InProcess() const { return _inProcess; }

    Event<const RequestPtr&> RequestAborted;

private:
    RequestPtr Find(const MasterConfigEventPackage& package) const;
    /// Asks for the CDN list again, in a hurry when someone watches.
    void RequestCdn();
    void PrepareAndStart(const RequestPtr& request);
    /// `isAfterFailure`: the first attempt waits out a retry delay.
    void Start(const RequestPtr& request, bool isAfterFailure = false);
    /// A request whose forced last attempt failed goes back to the network's retries.
    void RestartBehindWait(const RequestPtr& request);
    void StartAllWaiting();
    void OnCdnReceived();
    void OnCdnFailed();
    void OnResult(const RequestPtr& request, PackageCallbackReason reason, const std::string& reasonText,
                  const std::string& message, const std::string& url);
    void OnAttemptFailed(const RequestPtr& request, PackageCallbackReason reason);
    /// Empty when the file is good.
    static std::optional<std::string> CheckFile(const MasterConfigEventPackage& package, bool removeBad = true);
    void Remove(const RequestPtr& request);
    bool IsWatched();
    /// Tells each callback in turn; stops when the request is aborted meanwhile. With the request's `isAborted` flag
    /// it stands for the three dispatchers of results, attempts and a CDN failure, which differed only in what they
    /// copied first: the callers copy the lists, and `StartAllWaiting` skips a request no longer in process.
    void Invoke(const RequestPtr& request, std::vector<EventPackageDownloadCallback> callbacks,
                PackageCallbackReason reason);

    CdnController _cdn;
    std::vector<RequestPtr> _inProcess;
    SubControllerNetwork* _network = nullptr;
    platform::IQuilUtils* _utils = nullptr;
    PackageCallback _addToRegistry;
    PackageCallback _addToUpdate;
    std::function<bool()> _isWatching;
    bool _isCdnCorrect = false;
};

/// "package_{type}_{id}".
std::string PackageObjectName(const MasterConfigEventPackage& package);

}  // namespace veltrix::events
