#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "net/transport/DownloadHandler.h"
#include "net/transport/HttpRequest.h"

namespace veltrix::net {

/// One request on its way. It turns done only at the start of a frame, so a frame never sees it change.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    struct Progress {
        std::atomic<int64_t> done = 0;
        std::atomic<int64_t> total = 0;

        float Fraction() const { return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0; }
    };

    HttpTransfer(HttpRequest request, std::shared_ptr<DownloadHandler> handler);

    const HttpRequest& Request() const { return _request; }
    bool IsDone() const { return _result.outcome != HttpOutcome::InProgress; }
    const HttpResult& Result() const { return _result; }
    /// To be read only once the transfer is done.
    const std::shared_ptr<DownloadHandler>& Handler() const { return _handler; }

    Progress& Download() { return _download; }
    Progress& Upload() { return _upload; }

    /// An aborted transfer never turns done.
    void Abort();
    bool IsAborted() const { return _isAborted; }

    /// For the transport, from any thread: stores the body and passes the result to the main thread.
    void Finish(HttpResult result, Bytes body = {});

private:
    const HttpRequest _request;
    const std::shared_ptr<DownloadHandler> _handler;
    HttpResult _result;
    Progress _download;
    Progress _upload;
    std::atomic<bool> _isAborted = false;
    /// Keeps an abort from passing a body that is being stored.
    std::mutex _handlerMutex;
};

}  // namespace veltrix::net
