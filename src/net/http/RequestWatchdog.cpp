#include "net/http/RequestWatchdog.h"

namespace veltrix::net {

RequestWatchdog::RequestWatchdog(int timeOut, const WebRequestOptions& options)
    : _requestLimit(timeOut),
      _firstByteLimit(options.firstByteDownloadedTimeOutSeconds.value_or(0)),
      _stallLimit(options.downloadedBytesChangedTimeoutSeconds.value_or(0)) {}

RequestWatchdog::Verdict RequestWatchdog::Tick(double seconds, int64_t downloadedBytes) {
    _elapsed += seconds;
    if (_firstByteLimit > 0) {
        if (downloadedBytes == 0 && _elapsed >= _firstByteLimit) return Verdict::NoFirstByte;
        // The first byte hands the watch over to the stall limit.
        if (downloadedBytes > 0) _firstByteLimit = 0;
        _bytesAtStallCheck = downloadedBytes;
    } else if (_stallLimit > 0) {
        _sinceStallCheck += seconds;
        if (_sinceStallCheck >= _stallLimit) {
            if (downloadedBytes == _bytesAtStallCheck) return Verdict::Stalled;
            _bytesAtStallCheck = downloadedBytes;
            _sinceStallCheck = 0;
        }
    }
    return _requestLimit > 0 && _elapsed >= _requestLimit ? Verdict::RequestTimedOut : Verdict::Fine;
}

}  // namespace veltrix::net
