#pragma once

#include <map>

#include "engine/scene/Routine.h"
#include "net/http/IWebRequestProvider.h"
#include "net/http/RequestWatchdog.h"
#include "net/transport/HttpTransfer.h"

namespace veltrix::net {

/// `IWebRequestProvider` over the shared transport. Each request is a routine that lives with the host.
class EngineWebRequestProvider : public Object, public IWebRequestProvider {
public:
    explicit EngineWebRequestProvider(Owner host, bool useGzipCompression = false);
    ~EngineWebRequestProvider() override;

    Handle Request(RequestType type, const std::string& url, int timeOut, const HttpHeaders& headers,
                   std::optional<Bytes> data, Completion callback, const WebRequestOptions& options) override;
    void Abort(int64_t requestId) override;
    void AbortAll() override;

protected:
    /// The body as the caller gets it; `success` tells an answer from an error's body.
    virtual Bytes HandleRequest(bool success, const std::string& url, HttpTransfer& request, int64_t id);
    /// An error's headers: the answer's, with "responseCode" set to its status.
    virtual HttpHeaders HandleRequestError(const std::string& url, HttpTransfer& request, int64_t id);
    /// Sets each header with a key on the outgoing request, before the body's own encoding headers.
    virtual void SetHeaders(HttpRequest& request, const HttpHeaders& headers);

private:
    struct RunningRequest {
        std::shared_ptr<HttpTransfer> transfer;
        RoutineHandle routine;
    };

    WebRequestResponse Finished(int64_t id, HttpTransfer& transfer);
    Routine IeRequest(int64_t id, std::shared_ptr<HttpTransfer> transfer, RequestWatchdog watchdog,
                      Completion callback);

    Owner _host;
    bool _useGzipCompression;
    std::map<int64_t, RunningRequest> _requests;
    int64_t _lastId = 0;
};

}  // namespace veltrix::net
