#pragma once

#include "engine/scene/Time.h"
#include "net/client/KNetworkRequest.h"

namespace veltrix::net {

/// Requests waiting out a delay before their next attempt.
class KNetworkDelayWait final : public Object {
public:
    using RequestCallback = Callback<const KNetworkRequestPtr&>;

    explicit KNetworkDelayWait(RequestCallback onDelayWaitDone) : _onDelayWaitDone(std::move(onDelayWaitDone)) {}

    const KNetworkRequestList& Requests() const { return _requests; }

    /// The delay before the attempt after the one that just failed.
    void ProcessRequest(const KNetworkRequestPtr& request) {
        Wait(request, request->model.retryDelays[request->attemptNumber - 1]);
    }

    void Wait(const KNetworkRequestPtr& request, double seconds) {
        request->attemptDelaySeconds = seconds;
        _requests.push_back(request);
    }

    /// Null when the id is not waiting.
    KNetworkRequestPtr TryTakeRequest(uint64_t id) { return _requests.Take(id); }

    void Update() {
        for (const KNetworkRequestPtr& request : _requests.Snapshot()) {
            request->attemptDelaySeconds -= Time::Delta();
            if (request->attemptDelaySeconds < 0 && _requests.Take(request->id)) _onDelayWaitDone(request);
        }
    }

private:
    RequestCallback _onDelayWaitDone;
    KNetworkRequestList _requests;
};

}  // namespace veltrix::net
