/*
 * Pairs the list of waiting requests with two outcomes, failing and executing. Both go through the
 * same `Deliver` and differ only in the callback they hand it.
 */
#pragma once

#include "net/client/KNetworkRequest.h"
#include "net/client/ping/KNetworkPing.h"

namespace veltrix::net {

/// Holds requests back until a ping answers. One ping serves all that are waiting.
class KNetworkPending final : public Object {
public:
    using RequestCallback = Callback<const KNetworkRequestPtr&>;

    KNetworkPending(KNetworkPing& ping, RequestCallback failRequest, RequestCallback executeRequest);

    // Refers to the live list, not a copy: take a `Snapshot` before a loop whose body may change
    // it.
    const KNetworkRequestList& Requests() const { return _requests; }

    void ProcessRequest(const KNetworkRequestPtr& request);
    bool TryAbortRequest(uint64_t id);

    void FailPendingRequests() { Deliver(_failRequest); }
    void ExecutePendingRequests() { Deliver(_executeRequest); }

private:
    void OnPingReceived(bool isAnswered);
    void Deliver(const RequestCallback& callback);

    // Held by reference, so the ping must outlive this object.
    KNetworkPing& _ping;
    RequestCallback _failRequest;
    RequestCallback _executeRequest;
    KNetworkRequestList _requests;
    bool _isCallbackProcessing = false;
};

}  // namespace veltrix::net
