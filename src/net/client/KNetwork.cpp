#include "net/client/KNetwork.h"

#include <algorithm>

#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "platform/app/IQuilAppController.h"
#include "platform/config/IConfigController.h"

namespace veltrix::net {

namespace {

KNetworkRequestFailedResult NoInternet(const KNetworkRequest& request) {
    return request.Failure(KNetworkRequestFailedReason::NoInternet, "no internet");
}

}  // namespace

KNetwork::KNetwork(int concurrentRequestsLimit, std::optional<KNetworkPingSettings> pingSettings,
                   bool usePingForRequests)
    : _concurrentRequestsLimit(concurrentRequestsLimit),
      _usePingForRequests(usePingForRequests),
      _pending(_ping, {this, &KNetwork::OnPendingFail}, {this, &KNetwork::ExecuteRequest}),
      _execute({this, &KNetwork::OnRequestFail}, {this, &KNetwork::OnRequestDone}),
      _delayWait({this, &KNetwork::TryExecuteRequest}) {
    _helper = KNetworkRequestHelper::Create();
    _ping.Initialize(pingSettings.value_or(KNetworkPingSettings::GetDefaultSettings()));
}

KNetwork::~KNetwork() {
    if (KNetworkRequestHelper* helper = _helper) Destroy(helper->GetNode());
}

KNetwork::KNetwork(platform::IQuilAppController& appController, platform::IConfigController& configController,
                   int concurrentRequestsLimit, std::optional<KNetworkPingSettings> pingSettings,
                   bool usePingForRequests)
    : KNetwork(concurrentRequestsLimit, std::move(pingSettings), usePingForRequests) {
    Initialize(appController, configController);
}

void KNetwork::Initialize(platform::IQuilAppController& appController, platform::IConfigController& configController) {
    if (_isInitialized) return;
    _appController = appController;
    _configController = configController;
    OnConfigUpdated();
    _helper->OnUpdate.Subscribe(this, &KNetwork::OnUpdate);
    configController.ConfigUpdated.Subscribe(this, &KNetwork::OnConfigUpdated);
    _isInitialized = true;
}

uint64_t KNetwork::Request(KNetworkRequestModel model, KNetworkRequestType type) {
    if (!_isInitialized) return 0;
    const auto request = std::make_shared<KNetworkRequest>(++_requestsCreated, type, std::move(model));
    if (request->model.startDelaySeconds > 0) {
        _delayWait.Wait(request, request->model.startDelaySeconds);
    } else {
        TryExecuteRequest(request);
    }
    return request->id;
}

void KNetwork::Abort(uint64_t id) {
    if (_execute.TryAbortRequest(id) || _pending.TryAbortRequest(id)) {
        OnRequestsSlotsChanged();
    } else if (!_delayWait.TryTakeRequest(id)) {
        _waitList.Take(id);
    }
}

void KNetwork::ForceRunLastAttempt(uint64_t id) {
    if (const KNetworkRequestPtr delayed = _delayWait.TryTakeRequest(id)) {
        delayed->isForceLastAttempt = true;
        return TryExecuteRequest(delayed);
    }
    for (const KNetworkRequestList* list : {&_execute.Requests(), &_pending.Requests(), &std::as_const(_waitList)}) {
        if (const KNetworkRequestPtr request = list->Find(id)) request->isForceLastAttempt = true;
    }
}

bool KNetwork::HasInternet() const {
    return Application::IsOnline();
}

void KNetwork::OnUpdate() {
    _delayWait.Update();
    _execute.Update(_settings);

    // Transfers finish on the transport's threads, and the frames find that out by looking.
    if (!_execute.Requests().empty() || !_pending.Requests().empty()) return Engine::RequestFrame();
    if (Time::Scale() <= 0) return;
    for (const KNetworkRequestPtr& request : _delayWait.Requests()) {
        Engine::RequestFrame(request->attemptDelaySeconds / Time::Scale());
    }
}

void KNetwork::OnConfigUpdated() {
    _settings.flags = _configController->GetConfigValue("knetwork_settings", _settings.flags);
}

void KNetwork::TryExecuteRequest(const KNetworkRequestPtr& request) {
    if (!IsCanAddNewRequest()) {
        const auto place = std::ranges::find_if(_waitList, [&](const KNetworkRequestPtr& waiting) {
            return waiting->model.priority <= request->model.priority;
        });
        _waitList.insert(place, request);
    } else if (request->model.internetCheck && !HasInternet()) {
        ++request->attemptNumber;
        FailAttempt(request, NoInternet(*request), !request->IsLastAttempt());
    } else if (request->model.internetCheck && _usePingForRequests) {
        _pending.ProcessRequest(request);
    } else {
        ExecuteRequest(request);
    }
}

void KNetwork::ExecuteRequest(const KNetworkRequestPtr& request) {
    _execute.ExecuteRequest(request, *_appController);
}

void KNetwork::OnPendingFail(const KNetworkRequestPtr& request) {
    ++request->attemptNumber;
    FailAttempt(request, NoInternet(*request), request->HasTries());
    OnRequestsSlotsChanged();
}

void KNetwork::OnRequestDone(const KNetworkRequestPtr& request, const KNetworkRequestSucceedResult& result) {
    KNetworkRequestHelper::InvokeCallback(request->model.onSuccess, result);
    OnRequestsSlotsChanged();
}

void KNetwork::OnRequestFail(const KNetworkRequestPtr& request, const KNetworkRequestFailedResult& result,
                             bool isRetryAllowed) {
    FailAttempt(request, result, isRetryAllowed && request->model.internetCheck && !request->IsLastAttempt());
    OnRequestsSlotsChanged();
}

void KNetwork::FailAttempt(const KNetworkRequestPtr& request, const KNetworkRequestFailedResult& result,
                           bool willRetry) {
    if (willRetry) _delayWait.ProcessRequest(request);
    KNetworkRequestHelper::InvokeCallback(request->model.onFailedAttempt, result);
    if (!willRetry) KNetworkRequestHelper::InvokeCallback(request->model.onFailed, result);
}

void KNetwork::OnRequestsSlotsChanged() {
    // Not a count taken once: a request that is refused for lack of network takes no slot, and with a fixed count
    // the rest would wait with slots free until some other request ended, forever when none runs.
    while (!_waitList.empty() && IsCanAddNewRequest()) TryExecuteRequest(_waitList.Take(_waitList.front()->id));
}

}  // namespace veltrix::net
