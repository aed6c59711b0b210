#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/Backend.h"
#include "server/Faults.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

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
};

/// The back end as a real HTTP server on threads of its own. It listens from construction to destruction. Its content,
/// store, schedule and routes are made on a thread of their own meanwhile, so that a game starts without waiting for
/// them; a request, or a call here, that comes before they are ready waits for them.
class LocalServer {
public:
    /// Throws when it cannot listen.
    explicit LocalServer(ServerOptions options = {});
    ~LocalServer();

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
    void Bind();
    void Serve(const httplib::Request& incoming, httplib::Response& outgoing);
    void Record(const Request& request);
    Response Answer(Request request);
    void SendInTwoHalves(Response response, bool isCut, int clientPort, httplib::Response& outgoing);

    ServerOptions _options;
    server::Faults _faults;
    std::atomic<bool> _isRecording;

    mutable std::mutex _mutex;
    /// Written once by the builder; the future's end orders that before every read.
    std::unique_ptr<Backend> _backend;
    std::shared_future<void> _built;
    std::vector<Request> _requests;

    std::unique_ptr<httplib::Server> _http;
    std::thread _listener;
    /// Set when the listener's loop has returned, so that a stop never waits for a loop that has ended.
    std::atomic<bool> _hasListened = false;
};

}  // namespace veltrix::server
