/*
 * Runs the back end as an HTTP server inside the process. The constructor starts building the back
 * end on one thread and binds the socket at once, then leaves a second thread to load the HTTP
 * module when a connection or a caller asks for it. Two shared futures carry the outcomes,
 * `_built` for the back end and `_serving` for the listener, and `get` on either rethrows a
 * failure. A request enters at `Serve`, where it is translated, recorded, matched with a fault,
 * answered and copied out. `_mutex` guards the router and the recorded requests.
 */
#include "server/LocalServer.h"

#include <cerrno>
#include <filesystem>
#include <future>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/SystemLibrary.h"
#include "net/transport/CurlLibrary.h"
#include "server/HttpModule.h"
#include "server/Routes.h"

namespace veltrix::server {

namespace {

// HTTP header names have no fixed case, so both sides are compared in lower case.
bool IsTagHeader(std::string_view name) {
    const auto lowered = [](std::string_view text) {
        std::string result(text);
        // `std::tolower` is undefined for negative values, which a plain char above 127 can be,
        // hence the cast first.
        for (char& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return result;
    };
    const std::string lower = lowered(name);
    return lower == "etag" || lower == "x-quil-etag";
}

constexpr size_t kMaxRequestBytes = 64 * 1024 * 1024;

// Goes by the running executable and not the working directory, so the shipped files are found
// wherever the program is started from. Throws when the link cannot be read.
std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// For a program at /opt/app/bin/server this is /opt/app/share/veltrix/server.
std::string ShippedContentFolder() {
    return ProgramFolder().parent_path() / "share/veltrix/server";
}

std::string ShippedModule() {
    return ProgramFolder().parent_path() / "lib/veltrix" / http::kModuleFile;
}

/// A socket on the address that listens already, or -1.
int ListenOn(const std::string& host, int port) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses) != 0) return -1;
    int listening = -1;
    // Stops at the first address that listens; a failure leaves -1, which moves the loop on to the
    // next one.
    for (const addrinfo* address = addresses; address && listening < 0; address = address->ai_next) {
        listening = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (listening < 0) continue;
        // Not SO_REUSEPORT, under which two servers would silently share a port. Accepted connections inherit
        // the no-delay.
        const int yes = 1, no = 0;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        setsockopt(listening, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        // With V6ONLY off, a socket on "::" takes IPv4 connections too.
        if (address->ai_family == AF_INET6) setsockopt(listening, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof(no));
        // A backlog of five would make a burst of the game's seven requests wait a second for a resent packet.
        if (bind(listening, address->ai_addr, address->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0) {
            close(listening);
            listening = -1;
        }
    }
    freeaddrinfo(addresses);
    return listening;
}

// Reads back the port that the system chose when 0 was asked for, in host byte order; -1 on
// failure.
int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// Leaves `tail` empty, as the router fills it once a pattern matches.
Request Translate(const http::Exchange& incoming) {
    Request request{incoming.method, incoming.path, {incoming.query.begin(), incoming.query.end()}};
    for (const auto& [name, value] : incoming.headers) request.headers.Set(name, value);
    request.body = ToBytes(incoming.body);
    // Sections are keyed by name, so a later part of the same name replaces the earlier one.
    for (const http::FormPart& part : incoming.form) {
        request.form[part.name] = {part.name, ToBytes(part.content), part.filename, part.contentType};
    }
    return request;
}

}  // namespace

// `_isRecording` reads `_options`, not the moved-from parameter, and so relies on `_options` being
// declared before it.
LocalServer::LocalServer(ServerOptions options) : _options(std::move(options)), _isRecording(_options.recordRequests) {
    // Only this thread touches the back end until the future is ready; the options it reads are not changed after.
    _built = std::async(std::launch::async, [this] {
                 const std::string& content = _options.contentFolder;
                 const std::string& data = _options.dataFolder;
                 _backend.reset(new Backend{
                     .content = ContentFolder(content.empty() ? ShippedContentFolder() : content),
                     .dataFolder = data,
                     .store = server::Store(
                         data.empty() ? std::filesystem::path() : std::filesystem::path(data) / Backend::kStoreFile,
                         _options.storeRetryEvery),
                     .schedule = _options.schedule ? *_options.schedule : Schedule::Shipped()});
                 AddRoutes(*_backend);
             }).share();
    // `Bind` changes only the port, which the builder does not read. If it throws, destroying
    // `_built` waits for the builder, and this happens before `_backend` goes because `_built` is
    // declared after it.
    Listen(Bind());
}

// The order matters. The builder is waited for with `wait`, since `get` could throw out of a
// destructor; clearing the faults lets go of held connections; the flag is set before the wake
// that makes the listening thread look at it. `_http` may be read once `_serving` is ready, and
// `_wake` is closed last because that thread polls it until joined.
LocalServer::~LocalServer() {
    _built.wait();
    _faults.Clear();
    _isStopping = true;
    Wake();
    _serving.wait();
    if (_http) _http->Stop();
    _listener.join();
    close(_wake);
}

int LocalServer::Bind() {
    const int socket = ListenOn(_options.host, _options.port);
    if (socket < 0) {
        throw std::runtime_error(fmt::format("The back end cannot listen on {}:{}", _options.host, _options.port));
    }
    // From here `Port` and `BaseUrl` give the real port, even when 0 was asked for.
    _options.port = PortOf(socket);
    return socket;
}

void LocalServer::Listen(int socket) {
    // The socket listens already, so connections queue until the module is open and takes them. It is opened when
    // the first one comes or when asked: while the game draws its first frame, loading the module and its libraries
    // would take processors from the GL driver's threads.
    _wake = eventfd(0, EFD_CLOEXEC);
    // The future exists before the thread starts, so `WaitUntilServing` and the destructor can
    // wait on it at any time after construction.
    std::promise<void> made;
    _serving = made.get_future().share();
    _listener = std::thread([this, socket, made = std::move(made)]() mutable {
        pollfd waits[] = {{.fd = socket, .events = POLLIN}, {.fd = _wake, .events = POLLIN}};
        // A signal that interrupts the poll is no reason to open the module, so it polls again. A
        // connection or a wake ends the loop.
        while (poll(waits, 2, -1) < 0 && errno == EINTR) {
        }
        // Stopped before anyone asked for the module: it is not loaded just to be closed. If
        // someone did ask, opening goes on, so that their wait ends with a real outcome, and the
        // destructor stops the listener afterwards.
        if (_isStopping && !_isWanted) {
            close(socket);
            made.set_value();
            return;
        }
        try {
            _http.reset(OpenListener(socket));
        } catch (const std::exception& error) {
            const std::string reason = fmt::format("The back end cannot start: {}", error.what());
            Log::Error(reason);
            // `WaitUntilServing` rethrows this. `_http` stays null, which is why the destructor
            // tests it.
            made.set_exception(std::make_exception_ptr(std::runtime_error(reason)));
            return;
        }
        // Set before `Serve`, which occupies this thread; set after it, callers would wait for the
        // serving to end.
        made.set_value();
        _http->Serve();
    });
}

http::Listener* LocalServer::OpenListener(int socket) {
    const std::string path = _options.httpModule.empty() ? ShippedModule() : _options.httpModule;
    http::MakeListener makeListener = nullptr;
    // Until the listener is made the socket belongs to this method, so a failed load closes it,
    // and clients are refused instead of queueing for nobody.
    try {
        // The module's HTTP library loads OpenSSL's error texts as it loads, unless OpenSSL was started before.
        try {
            net::StartOpenSslWithoutErrorTexts(
                engine::SystemLibrary("libssl.so.3", engine::SystemLibrary::IfMissing::Throw));
        } catch (const engine::SystemLibraryError&) {
        }
        const engine::SystemLibrary module(path.c_str(), engine::SystemLibrary::IfMissing::Throw);
        module.Resolve(http::kMakeListener, makeListener);
    } catch (...) {
        close(socket);
        throw;
    }
    // The listener keeps calling back into this object, so it has to be stopped before the members
    // are destroyed.
    const auto serve = [this](const http::Exchange& incoming, http::Answer& outgoing) { Serve(incoming, outgoing); };
    std::string error;
    http::Listener* listener = makeListener({.socket = socket,
                                             .certificateFile = _options.certificateFile,
                                             .privateKeyFile = _options.privateKeyFile,
                                             .maxRequestBytes = kMaxRequestBytes,
                                             .maxConnections = _options.maxConnections},
                                            serve, error);
    if (!listener) throw std::runtime_error(error);
    return listener;
}

// The eventfd's counter is never read back, so it stays readable: a wake sent before the thread
// reaches its poll is not lost, and later ones do no harm.
void LocalServer::Wake() const {
    const uint64_t one = 1;
    static_cast<void>(write(_wake, &one, sizeof(one)));
}

void LocalServer::OpenSoon() const {
    _isWanted = true;
    Wake();
}

void LocalServer::WaitUntilServing() const {
    OpenSoon();
    _serving.get();
}

// Blocks until the builder ends. The future is shared, so each caller gets the same outcome, a
// failure included.
Backend& LocalServer::Built() const {
    _built.get();
    return *_backend;
}

std::string LocalServer::BaseUrl() const {
    return fmt::format("{}://{}:{}", _options.certificateFile.empty() ? "http" : "https", _options.host, _options.port);
}

// Waits for the back end before locking, so that `_mutex` is not held during the build. The router
// puts the new route first, which is how it takes over a standard one.
void LocalServer::AddRoute(std::string method, std::string pattern, Router::Handler handler) {
    Backend& backend = Built();
    const std::lock_guard lock(_mutex);
    backend.router.Add(std::move(method), std::move(pattern), std::move(handler));
}

// Returns copies, which stay valid while more requests arrive or `ForgetRequests` runs. An empty
// prefix matches every path.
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

void LocalServer::Serve(const http::Exchange& incoming, http::Answer& outgoing) {
    using enum Fault::Kind;
    Request request = Translate(incoming);
    Record(request);

    // Taken after recording, so a request that meets a fault is still listed by `Requests`.
    const std::optional<Fault> fault = _faults.Take(request.path);
    const auto meets = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    // Holds before the route runs and without `_mutex`, so other requests are answered meanwhile.
    if (meets(Stall)) _faults.Hold(incoming.remotePort);
    // A status fault replaces the route altogether: its handler does not run and changes no state.
    // `request` is moved from after this line.
    Response response = meets(Status) ? Response::Status(fault->status) : Answer(std::move(request));
    if (meets(Status) && fault->updateAfterMinutes > 0) {
        // Unix seconds: with 5 minutes, the current time plus 300.
        const int64_t back = (DateTime::UtcNow() + TimeSpan::FromMinutes(fault->updateAfterMinutes)).ToUnixSeconds();
        response.headers.Set("X-Quil-Update-Time", std::to_string(back));
    }
    if (meets(Empty)) response.body.clear();
    if (meets(Corrupt)) {
        // Inverts every bit, so 0x00 becomes 0xFF, while the length, status and headers stay as
        // the route gave them.
        for (uint8_t& byte : response.body) byte = ~byte;
    }

    outgoing.status = response.status;
    for (const auto& [name, value] : response.headers) {
        if (meets(Untagged) && IsTagHeader(name)) continue;
        outgoing.headers.emplace_back(name, value);
    }
    outgoing.contentType = response.contentType;
    outgoing.body = AsText(response.body);
    if (outgoing.body.empty() || !(meets(Cut) || meets(StallMidBody))) return;
    // The first half goes out, then the connection is cut, or held until the faults are cleared.
    const bool isCut = meets(Cut);
    // Captures values, not references, so nothing here depends on `incoming` or `fault` after
    // `Serve` returns.
    outgoing.sendBody = [this, isCut, clientPort = incoming.remotePort](const std::string& body,
                                                                        const http::BodyWriter& write) {
        // A body of 5 bytes goes out as 2 and then 3; one of a single byte sends nothing before
        // the cut or the hold.
        const size_t half = body.size() / 2;
        if (!write(body.data(), half) || isCut) return false;
        _faults.Hold(clientPort);
        return write(body.data() + half, body.size() - half);
    };
}

void LocalServer::Record(const Request& request) {
    if (!_isRecording) return;
    const std::lock_guard lock(_mutex);
    _requests.push_back(request);
}

// The lock held around the router is what makes handlers run one at a time. It is not recursive,
// so a handler must not call `AddRoute`, `Requests` or `ForgetRequests` on this server.
Response LocalServer::Answer(Request request) {
    Backend& backend = Built();
    const std::lock_guard lock(_mutex);
    return backend.router.Answer(std::move(request));
}

}  // namespace veltrix::server
