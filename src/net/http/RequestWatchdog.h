#pragma once

#include "net/http/IWebRequestProvider.h"

namespace veltrix::net {

/// Watches one request's progress against its time-outs, frame by frame.
class RequestWatchdog {
public:
    enum class Verdict { Fine, NoFirstByte, Stalled, RequestTimedOut };

    RequestWatchdog(int timeOut, const WebRequestOptions& options);

    Verdict Tick(double seconds, int64_t downloadedBytes);

private:
    /// Limits of 0 or less are off.
    double _requestLimit;
    double _firstByteLimit;
    double _stallLimit;

    double _elapsed = 0;
    double _sinceStallCheck = 0;
    int64_t _bytesAtStallCheck = 0;
};

}  // namespace veltrix::net
