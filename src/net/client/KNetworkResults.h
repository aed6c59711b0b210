#pragma once

#include <memory>
#include <string>

#include "net/transport/DownloadHandler.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::net {

enum class KNetworkRequestFailedReason {
    /// For failures that callers make up themselves.
    Undefined = 0,
    DownloadHandlerDisposed = 1,
    TimeOut = 2,
    NoInternet = 3,
    ResponseCode = 4,
    /// Never sent: a final failure carries the reason of the last attempt.
    MaxRetryAttemptsAchieved = 5,
    ConnectionError = 6,
    DataProcessingError = 7,
    InvalidHeaders = 8,
};

/// Any answer below 400, so 304 too.
struct KNetworkRequestSucceedResult {
    std::string url;
    HttpHeaders responseHeaders;
    int64_t responseCode = 0;
    int retriesDone = 0;
    float lastAttemptSeconds = 0;
    /// Holds the body. Never null.
    std::shared_ptr<DownloadHandler> downloadHandler;
};

struct KNetworkRequestFailedResult {
    std::string url = "not_set";
    KNetworkRequestFailedReason reason = KNetworkRequestFailedReason::Undefined;
    /// -1 when no request went out or it timed out, 0 when it got no answer.
    int64_t responseCode = -1;
    int attempt = -1;
    std::string message;
    /// The body of a final error answer, when the model asked to keep it; otherwise null.
    std::shared_ptr<DownloadHandler> downloadHandler;
};

}  // namespace veltrix::net
