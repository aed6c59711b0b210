#include "net/client/KNetworkPending.h"

namespace veltrix::net {

KNetworkPending::KNetworkPending(KNetworkPing& ping, RequestCallback failRequest, RequestCallback executeRequest)
    : _ping(ping), _failRequest(std::move(failRequest)), _executeRequest(std::move(executeRequest)) {}

void KNetworkPending::ProcessRequest(const KNetworkRequestPtr& request) {
    _requests.push_back(request);
    if (_requests.size() == 1 && !_isCallbackProcessing) _ping.Ping({this, &KNetworkPending::OnPingReceived});
}

bool KNetworkPending::TryAbortRequest(uint64_t id) {
    if (!_requests.Take(id)) return false;
    if (_requests.empty() && !_isCallbackProcessing) _ping.RemovePingCallback({this, &KNetworkPending::OnPingReceived});
    return true;
}

void KNetworkPending::OnPingReceived(bool isAnswered) {
    isAnswered ? ExecutePendingRequests() : FailPendingRequests();
}

void KNetworkPending::Deliver(const RequestCallback& callback) {
    _isCallbackProcessing = true;
    for (const KNetworkRequestPtr& request : _requests.Snapshot()) {
        if (_requests.Take(request->id)) callback(request);
    }
    _isCallbackProcessing = false;
    if (!_requests.empty()) _ping.Ping({this, &KNetworkPending::OnPingReceived});
}

}  // namespace veltrix::net
