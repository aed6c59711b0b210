#pragma once

#include "net/client/KNetworkConfigSettings.h"
#include "net/client/KNetworkRequest.h"

namespace veltrix::platform {
class IQuilAppController;
}

namespace veltrix::net {

/// Runs the client's attempts and classifies how they end.
class KNetworkExecute {
public:
    /// The flag tells whether this kind of failure may be retried.
    using FailCallback = Callback<const KNetworkRequestPtr&, const KNetworkRequestFailedResult&, bool>;
    using SuccessCallback = Callback<const KNetworkRequestPtr&, const KNetworkRequestSucceedResult&>;

    KNetworkExecute(FailCallback onFail, SuccessCallback onSuccess);
    KNetworkExecute(const KNetworkExecute&) = delete;
    KNetworkExecute& operator=(const KNetworkExecute&) = delete;
    ~KNetworkExecute();

    const KNetworkRequestList& Requests() const { return _requests; }

    void ExecuteRequest(const KNetworkRequestPtr& request, const platform::IQuilAppController& appController);
    void Update(const KNetworkConfigSettings& settings);
    bool TryAbortRequest(uint64_t id);

private:
    void Finish(const KNetworkRequestPtr& request, const HttpTransfer& transfer, KNetworkConfigSettings settings);

    FailCallback _onFail;
    SuccessCallback _onSuccess;
    KNetworkRequestList _requests;
};

}  // namespace veltrix::net
