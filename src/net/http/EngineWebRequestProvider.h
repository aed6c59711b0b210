#pragma once

#include <map>

#include "engine/scene/Routine.h"
#include "net/http/IWebRequestProvider.h"
#include "net/http/RequestWatchdog.h"

namespace veltrix::net {

/// `IWebRequestProvider` over the shared transport. Each request is a routine that lives with the host.
class EngineWebRequestProvider final : public Object, public IWebRequestProvider {
public:
    explicit EngineWebRequestProvider(Owner host, bool useGzipCompression = false);
    ~EngineWebRequestProvider() override;

    Handle Request(RequestType type, const std::string& url, int timeOut, const HttpHeaders& headers,
                   std::optional<Bytes> data, Completion callback, const WebRequestOptions& options) override;
    void Abort(int64_t requestId) override;
    void AbortAll() override;

private:
    struct RunningRequest {
        std::shared_ptr<HttpTransfer> transfer;
        RoutineHandle routine;
    };

    Routine IeRequest(int64_t id, std::shared_ptr<HttpTransfer> transfer, RequestWatchdog watchdog,
                      Completion callback);

    Owner _host;
    bool _useGzipCompression;
    std::map<int64_t, RunningRequest> _requests;
    int64_t _lastId = 0;
};

}  // namespace veltrix::net
