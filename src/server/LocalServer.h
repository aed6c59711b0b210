#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/Backend.h"
#include "server/Faults.h"
#include "server/HttpModule.h"

namespace veltrix::server {

struct ServerOptions {
    /// Empty for share/veltrix/server beside the program.
    std::string contentFolder;
    /// Where routes keep what must survive a restart; empty keeps nothing.
    std::string dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files; with them the server speaks https.
    std::string certificateFile;
    std::string privateKeyFile;
    /// Keeps every request for `Requests`.
    bool recordRequests = false;
    /// The HTTP module; empty for the one shipped beside the program.
    std::string httpModule;
    size_t maxConnections = http::kMaxConnections;
    /// How long a database that cannot be written waits before it is tried again.
    std::chrono::milliseconds storeRetryEvery = Store::kRetryEvery;
    /// The calendar of live-ops; none for the shipped one.
    std::optional<server::Schedule> schedule;
};

/// The back end as a real HTTP server on threads of its own. It listens from construction to destruction. Its HTTP
/// module, content, store, schedule and routes are made on threads of their own meanwhile, so that a game starts
/// without waiting for them; a request, or a call here, that comes before they are ready waits for them. Without its
/// module it says so and refuses connections.
class LocalServer {
public:
    /// Throws when it cannot listen.
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

    /// Opens the HTTP module now, rather than at the first connection, and waits until requests are answered;
    /// throws what stops them, such as a module that cannot be loaded.
    void WaitUntilServing() const;
    /// Opens the HTTP module now on the listening thread, without waiting: once the game's first frame is shown, so
    /// that its first request is not kept waiting for the module's libraries.
    void OpenSoon() const;

    int Port() const { return _options.port; }
    /// Such as "http://127.0.0.1:41234": what `net::kBackendHost` is to be mapped to.
    std::string BaseUrl() const;

    ContentFolder& Content() { return Built().content; }
    /// Any route meets them, however it was added.
    server::Faults& Faults() { return _faults; }
    server::Store& Store() { return Built().store; }
    const server::Schedule& Schedule() const { return Built().schedule; }

    /// Adds a route, or takes over one of the standard ones.
    void AddRoute(std::string method, std::string pattern, Router::Handler handler);

    /// Starts or stops keeping requests, as `recordRequests` does from construction.
    void RecordRequests(bool isOn) { _isRecording = isOn; }
    /// The recorded requests whose paths start with the prefix, in order of arrival.
    std::vector<Request> Requests(std::string_view pathPrefix = {}) const;
    void ForgetRequests();

private:
    /// Waits until the back end is made; rethrows what stopped it.
    Backend& Built() const;
    /// The listening socket.
    int Bind();
    void Listen(int socket);
    http::Listener* OpenListener(int socket);
    void Wake() const;
    void Serve(const http::Exchange& incoming, http::Answer& outgoing);
    void Record(const Request& request);
    Response Answer(Request request);

    ServerOptions _options;
    server::Faults _faults;
    std::atomic<bool> _isRecording;

    mutable std::mutex _mutex;
    /// Written once by the builder; the future's end orders that before every read.
    std::unique_ptr<Backend> _backend;
    std::shared_future<void> _built;
    std::vector<Request> _requests;

    /// Made by the listening thread; ready once the module is open and the listener made, or has failed.
    std::unique_ptr<http::Listener> _http;
    std::shared_future<void> _serving;
    std::thread _listener;
    /// Wakes the listening thread before the first connection, to open the module or to end.
    int _wake = -1;
    mutable std::atomic<bool> _isWanted = false;
    std::atomic<bool> _isStopping = false;
};

}  // namespace veltrix::server
