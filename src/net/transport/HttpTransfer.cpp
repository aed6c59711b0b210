/*
 * Carries one request from whichever thread finishes it to the frame that sees it done. Finish
 * gives the body to the handler at once, under the mutex, and posts the result to be stored later;
 * Abort takes the same mutex to set its flag and discard the body.
 */
#include "net/transport/HttpTransfer.h"

#include "engine/base/Workers.h"

namespace veltrix::net {

HttpTransfer::HttpTransfer(HttpRequest request, std::shared_ptr<DownloadHandler> handler)
    : _request(std::move(request)), _handler(handler ? std::move(handler) : std::make_shared<DownloadHandler>()) {}

void HttpTransfer::Abort() {
    if (IsDone()) return;
    const std::lock_guard lock(_handlerMutex);
    _isAborted = true;
    _handler->Discard();
}

void HttpTransfer::Finish(HttpResult result, Bytes body) {
    const std::lock_guard lock(_handlerMutex);
    if (_isAborted) return;
    try {
        _handler->Receive(std::move(body), result.outcome == HttpOutcome::Success);
    } catch (const std::exception& error) {
        result.outcome = HttpOutcome::DataProcessingError;
        result.error = error.what();
    }
    // The captured pointer keeps the transfer alive until the task runs, so a shared_ptr must own
    // it. The flag is read again because an abort may follow the posting.
    Workers::Post({Owner::Forever(), [self = shared_from_this(), result = std::move(result)] {
                       if (!self->_isAborted) self->_result = result;
                   }});
}

}  // namespace veltrix::net
