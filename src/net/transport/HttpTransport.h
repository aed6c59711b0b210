#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/transport/HttpTransfer.h"

namespace veltrix::net {

/// The game's one HTTP client. Transfers run on a thread of its own and count as unfinished work of `Workers`.
/// It is called from the main thread, and lives until the engine shuts down.
class HttpTransport {
public:
    /// Tells whether a server is holding back its answer to the connection from this local port on purpose.
    using HoldProbe = std::function<bool(int localPort)>;

    static HttpTransport& Shared();

    HttpTransport();
    ~HttpTransport();

    /// Starts a request. Without a handler the body is kept in memory.
    std::shared_ptr<HttpTransfer> Send(HttpRequest request, std::shared_ptr<DownloadHandler> handler = nullptr);

    /// Sends whatever is addressed to a host, such as `kBackendHost`, to a base address instead.
    void MapHost(std::string_view host, std::string baseUrl);

    /// Verifies peers against these PEM certificates instead of the system's authorities.
    void TrustOnly(std::string certificates) { _trustedCertificates = std::move(certificates); }

    /// Held transfers stop counting as unfinished work, so that virtual time can run into their time-outs.
    /// Setting the probe makes every transfer count again until it is next found held.
    void SetHoldProbe(HoldProbe probe);

private:
    struct Job;

    /// The address to contact; empty when the request may not be sent.
    std::string Resolve(const std::string& url) const;

    void Run();
    bool StartAndDropJobs();
    void FinishJobs();
    void ReleaseHeldJobs();
    int SleepMilliseconds();

    std::map<std::string, std::string> _hostMap;
    std::string _trustedCertificates;
    void* _multi = nullptr;
    std::once_flag _started;
    std::thread _thread;

    std::mutex _mutex;
    std::list<Job> _jobs;
    HoldProbe _holdProbe;
    bool _isStopping = false;
};

}  // namespace veltrix::net
