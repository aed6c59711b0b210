#include "server/LocalServer.h"

#include <filesystem>
#include <future>
#include <list>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/base/DateTime.h"
#include "server/Routes.h"

namespace veltrix::server {

namespace {

constexpr size_t kMaxRequestBytes = 64 * 1024 * 1024;

/// Unlike a pool it keeps no idle threads, and stalled answers cannot use it up.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        _connections.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _connections.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { _connections.clear(); }

private:
    std::list<std::future<void>> _connections;
};

std::string ShippedContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/veltrix/server";
}

std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.privateKeyFile.c_str());
}

Request Translate(const httplib::Request& incoming) {
    Request request{incoming.method, incoming.path, {incoming.params.begin(), incoming.params.end()}};
    for (const auto& [name, value] : incoming.headers) request.headers.Set(name, value);
    request.body = ToBytes(incoming.body);
    for (const auto& [name, section] : incoming.files) {
        request.form[name] = {name, ToBytes(section.content), section.filename, section.content_type};
    }
    return request;
}

}  // namespace

LocalServer::LocalServer(ServerOptions options)
    : _options(std::move(options)), _isRecording(_options.recordRequests), _http(MakeHttpServer(_options)) {
    // Only this thread touches the back end until the future is ready; the options it reads are not changed after.
    _built = std::async(std::launch::async, [this] {
                 const std::string& content = _options.contentFolder;
                 const std::string& data = _options.dataFolder;
                 _backend.reset(new Backend{
                     .content = ContentFolder(content.empty() ? ShippedContentFolder() : content),
                     .dataFolder = data,
                     .store = server::Store(data.empty() ? std::filesystem::path()
                                                         : std::filesystem::path(data) / Backend::kStoreFile),
                     .schedule = Schedule::Shipped()});
                 AddRoutes(*_backend);
             }).share();

    const auto serve = [this](const httplib::Request& incoming, httplib::Response& outgoing) {
        Serve(incoming, outgoing);
    };
    _http->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    _http->new_task_queue = [] { return new ThreadPerConnection; };
    _http->set_tcp_nodelay(true).set_payload_max_length(kMaxRequestBytes);
    // An idle kept-alive connection would hold up the end of the program for seconds.
    _http->set_keep_alive_max_count(1);
    Bind();
    // The socket listens already, so requests queue until the loop takes them; the game's start does not wait for
    // the thread.
    _listener = std::thread([this] {
        _http->listen_after_bind();
        _hasListened = true;
    });
}

LocalServer::~LocalServer() {
    _built.wait();
    _faults.Clear();
    // A stop that comes before the loop has started would be lost.
    while (!_http->is_running() && !_hasListened) std::this_thread::yield();
    _http->stop();
    _listener.join();
}

void LocalServer::Bind() {
    int listeningSocket = -1;
    // The default options include SO_REUSEPORT, under which two servers would silently share a port.
    _http->set_socket_options([&listeningSocket](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listeningSocket = socket;
    });
    const int wantedPort = _options.port;
    if (wantedPort == 0) _options.port = _http->bind_to_any_port(_options.host);
    if (wantedPort == 0 ? _options.port < 0 : !_http->bind_to_port(_options.host, wantedPort)) {
        throw std::runtime_error(fmt::format("The back end cannot listen on {}:{}", _options.host, wantedPort));
    }
    _http->set_socket_options(nullptr);
    // The library's backlog of five makes a burst of the game's seven requests wait a second for a resent packet.
    listen(listeningSocket, SOMAXCONN);
}

Backend& LocalServer::Built() const {
    _built.get();
    return *_backend;
}

std::string LocalServer::BaseUrl() const {
    return fmt::format("{}://{}:{}", _options.certificateFile.empty() ? "http" : "https", _options.host, _options.port);
}

void LocalServer::AddRoute(std::string method, std::string pattern, Router::Handler handler) {
    Backend& backend = Built();
    const std::lock_guard lock(_mutex);
    backend.router.Add(std::move(method), std::move(pattern), std::move(handler));
}

std::vector<Request> LocalServer::Requests(std::string_view pathPrefix) const {
    const std::lock_guard lock(_mutex);
    std::vector<Request> matches;
    for (const Request& request : _requests) {
        if (request.path.starts_with(pathPrefix)) matches.push_back(request);
    }
    return matches;
}

void LocalServer::ForgetRequests() {
    const std::lock_guard lock(_mutex);
    _requests.clear();
}

void LocalServer::Serve(const httplib::Request& incoming, httplib::Response& outgoing) {
    using enum Fault::Kind;
    Request request = Translate(incoming);
    Record(request);

    const std::optional<Fault> fault = _faults.Take(request.path);
    const auto meets = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    if (meets(Stall)) _faults.Hold(incoming.remote_port);
    Response response = meets(Status) ? Response::Status(fault->status) : Answer(std::move(request));
    if (meets(Status) && fault->updateAfterMinutes > 0) {
        const int64_t back = (DateTime::UtcNow() + TimeSpan::FromMinutes(fault->updateAfterMinutes)).ToUnixSeconds();
        response.headers.Set("X-Quil-Update-Time", std::to_string(back));
    }
    if (meets(Empty)) response.body.clear();
    if (meets(Corrupt)) {
        for (uint8_t& byte : response.body) byte = ~byte;
    }

    outgoing.status = response.status;
    for (const auto& [name, value] : response.headers) outgoing.set_header(name, value);
    if (response.body.empty()) return;
    if (meets(Cut) || meets(StallMidBody)) {
        SendInTwoHalves(std::move(response), meets(Cut), incoming.remote_port, outgoing);
    } else {
        outgoing.set_content(AsText(response.body).data(), response.body.size(), response.contentType);
    }
}

void LocalServer::Record(const Request& request) {
    if (!_isRecording) return;
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
}

Response LocalServer::Answer(Request request) {
    Backend& backend = Built();
    const std::lock_guard lock(_mutex);
    return backend.router.Answer(std::move(request));
}

void LocalServer::SendInTwoHalves(Response response, bool isCut, int clientPort, httplib::Response& outgoing) {
    const std::string body(AsText(response.body));
    const auto send = [this, body, isCut, clientPort](size_t, size_t, httplib::DataSink& sink) {
        const size_t half = body.size() / 2;
        if (!sink.write(body.data(), half) || isCut) return false;
        _faults.Hold(clientPort);
        return sink.write(body.data() + half, body.size() - half);
    };
    outgoing.set_content_provider(body.size(), response.contentType, send);
}

}  // namespace veltrix::server
