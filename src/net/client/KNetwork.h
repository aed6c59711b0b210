#pragma once

#include <optional>

#include "net/client/KNetworkDelayWait.h"
#include "net/client/KNetworkExecute.h"
#include "net/client/KNetworkPending.h"
#include "net/client/KNetworkRequestHelper.h"

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::net {

/// The HTTP client of the live-operations modules: it limits, orders, identifies and retries their requests.
/// Main thread only. Callbacks may submit, abort and force requests, and may run before the submitting call returns.
class KNetwork final : public Object {
public:
    static constexpr int kDefaultConcurrentRequestsLimit = 7;

    explicit KNetwork(int concurrentRequestsLimit = kDefaultConcurrentRequestsLimit,
                      std::optional<KNetworkPingSettings> pingSettings = {}, bool usePingForRequests = false);
    /// Also initialises.
    KNetwork(platform::IQuilAppController& appController, platform::IConfigController& configController,
             int concurrentRequestsLimit = kDefaultConcurrentRequestsLimit,
             std::optional<KNetworkPingSettings> pingSettings = {}, bool usePingForRequests = false);
    ~KNetwork() override;

    void Initialize(platform::IQuilAppController& appController, platform::IConfigController& configController);
    bool IsInitialized() const { return _isInitialized; }

    /// These give the request's id, from 1; or 0, and no callback, before initialisation.
    uint64_t Get(KNetworkRequestModel model) { return Request(std::move(model), KNetworkRequestType::Get); }
    uint64_t Post(KNetworkRequestModel model) { return Request(std::move(model), KNetworkRequestType::Post); }
    uint64_t Request(KNetworkRequestModel model, KNetworkRequestType type);

    /// No callback follows.
    void Abort(uint64_t id);
    /// Makes the current or next attempt the last one, and cuts a retry delay short.
    void ForceRunLastAttempt(uint64_t id);

    int RequestsInProcessNow() const { return static_cast<int>(_execute.Requests().size()); }
    int RequestsInPendingNow() const { return static_cast<int>(_pending.Requests().size()); }
    bool IsCanAddNewRequest() const {
        return RequestsInProcessNow() + RequestsInPendingNow() < _concurrentRequestsLimit;
    }
    bool HasInternet() const;
    KNetworkPing& Ping() { return _ping; }
    KNetworkConfigSettings Settings() const { return _settings; }

private:
    void OnUpdate();
    void OnConfigUpdated();

    void TryExecuteRequest(const KNetworkRequestPtr& request);
    void ExecuteRequest(const KNetworkRequestPtr& request);
    void OnPendingFail(const KNetworkRequestPtr& request);
    void OnRequestDone(const KNetworkRequestPtr& request, const KNetworkRequestSucceedResult& result);
    void OnRequestFail(const KNetworkRequestPtr& request, const KNetworkRequestFailedResult& result,
                       bool isRetryAllowed);
    void FailAttempt(const KNetworkRequestPtr& request, const KNetworkRequestFailedResult& result, bool willRetry);
    void OnRequestsSlotsChanged();

    const int _concurrentRequestsLimit;
    const bool _usePingForRequests;
    Ref<platform::IQuilAppController> _appController;
    Ref<platform::IConfigController> _configController;
    KNetworkConfigSettings _settings;
    /// Null once the engine has shut down.
    Ref<KNetworkRequestHelper> _helper;
    bool _isInitialized = false;
    uint64_t _requestsCreated = 0;

    // A request is in one of these four: waiting for a slot, for a ping, running, or waiting out a retry delay.
    KNetworkRequestList _waitList;
    KNetworkPing _ping;
    KNetworkPending _pending;
    KNetworkExecute _execute;
    KNetworkDelayWait _delayWait;
};

}  // namespace veltrix::net
