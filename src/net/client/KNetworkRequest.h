#pragma once

#include "net/client/KNetworkRequestModel.h"

namespace veltrix::net {

class HttpTransfer;

/// The client's record of one submitted request.
struct KNetworkRequest {
    const uint64_t id;
    const KNetworkRequestType type;
    const KNetworkRequestModel model;

    /// Counts attempts that were refused for lack of network too.
    int attemptNumber = 0;
    bool isForceLastAttempt = false;
    /// Null between attempts.
    std::shared_ptr<HttpTransfer> transfer;
    double lastAttemptSeconds = 0;
    double attemptDelaySeconds = 0;

    int AttemptsLimit() const { return static_cast<int>(std::ssize(model.retryDelays)) + 1; }
    bool HasTries() const { return attemptNumber < AttemptsLimit(); }
    bool IsLastAttempt() const { return isForceLastAttempt || !HasTries(); }
    bool TimedOut() const { return model.timeOutSeconds > 0 && lastAttemptSeconds > model.timeOutSeconds; }

    KNetworkRequestFailedResult Failure(KNetworkRequestFailedReason reason, std::string message,
                                        int64_t responseCode = -1) const {
        return {model.url, reason, responseCode, attemptNumber, std::move(message)};
    }
};

using KNetworkRequestPtr = std::shared_ptr<KNetworkRequest>;

/// The requests in one of the client's stages, in order.
class KNetworkRequestList : public std::vector<KNetworkRequestPtr> {
public:
    /// Both give null when the id is not here.
    KNetworkRequestPtr Find(uint64_t id) const;
    KNetworkRequestPtr Take(uint64_t id);

    /// For loops whose callbacks may change the list.
    KNetworkRequestList Snapshot() const { return *this; }
};

}  // namespace veltrix::net
