// The back end's HTTP module: cpp-httplib under the plain types of server/HttpModule.h. It must not include the
// game's other headers, whose code lives in the program.
#include "server/HttpModule.h"

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace veltrix::server::http {
namespace {

/// Set on the listening thread while it answers a connection that no thread could take.
thread_local bool tIsRefusing = false;

/// Serves each connection on a thread of a bounded set, started when a connection comes and none is free. A stalled
/// answer or an idle kept-alive connection holds its thread, so the bound is wide. A connection beyond it, or one that
/// no thread can be started for (a limit on the processes), is answered 503 on the listening thread, which then goes
/// on: a thread that could not start used to end the whole program.
class BoundedPool final : public httplib::TaskQueue {
public:
    explicit BoundedPool(size_t bound) : _bound(bound) {}

    void enqueue(std::function<void()> serve) override {
        {
            const std::lock_guard lock(_mutex);
            if (_idle > _waiting.size() || TryStartThread()) {
                _waiting.push_back(std::move(serve));
                _wake.notify_one();
                return;
            }
        }
        tIsRefusing = true;
        serve();
        tIsRefusing = false;
    }

    void shutdown() override {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

private:
    bool TryStartThread() {
        if (_threads.size() >= _bound) return false;
        try {
            _threads.emplace_back([this] { Work(); });
            ++_idle;
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_waiting.empty() || _isStopping; });
            if (_waiting.empty()) return;
            std::function<void()> serve = std::move(_waiting.front());
            _waiting.pop_front();
            --_idle;
            lock.unlock();
            serve();
            lock.lock();
            ++_idle;
        }
    }

    const size_t _bound;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _waiting;
    std::vector<std::thread> _threads;
    /// Threads that wait for a connection, the ones being started included.
    size_t _idle = 0;
    bool _isStopping = false;
};

/// The port that a socket is bound to, or -1.
int LocalPort(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    return -1;
}

/// Ends the reading side of every connection that the listener on the port accepted. The library waits out each idle
/// kept-alive connection at a stop, for seconds; a connection whose reading side has ended is closed at once, while an
/// answer that is being written is not cut.
void EndReadingConnectionsOn(int port) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int socket = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc()) continue;
        sockaddr_storage peer{};
        socklen_t size = sizeof(peer);
        if (LocalPort(socket) != port || getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
        shutdown(socket, SHUT_RD);
    }
}

/// A server on a socket that was bound and listens already, so that the port was known, and connections queued,
/// before the module was opened.
template <class Base>
class OnSocket final : public Base {
public:
    template <class... Arguments>
    explicit OnSocket(int socket, Arguments... arguments) : Base(arguments...) {
        this->svr_sock_ = socket;
    }

    /// Stopping closes it; one that never served is closed here.
    ~OnSocket() override {
        if (this->svr_sock_ != INVALID_SOCKET) close(this->svr_sock_);
    }
};

Exchange Translate(const httplib::Request& incoming) {
    Exchange exchange{.method = incoming.method,
                      .path = incoming.path,
                      .query = {incoming.params.begin(), incoming.params.end()},
                      .headers = {incoming.headers.begin(), incoming.headers.end()},
                      .body = incoming.body,
                      .remotePort = incoming.remote_port};
    for (const auto& [name, section] : incoming.files) {
        exchange.form.push_back({name, section.content, section.filename, section.content_type});
    }
    return exchange;
}

void Send(Answer answer, httplib::Response& outgoing) {
    outgoing.status = answer.status;
    for (const auto& [name, value] : answer.headers) outgoing.set_header(name, value);
    if (answer.body.empty()) return;
    if (!answer.sendBody) {
        outgoing.set_content(answer.body.data(), answer.body.size(), answer.contentType.c_str());
        return;
    }
    const size_t size = answer.body.size();
    const auto send = [body = std::move(answer.body), sendBody = std::move(answer.sendBody)](size_t, size_t,
                                                                                             httplib::DataSink& sink) {
        return sendBody(body, [&sink](const char* data, size_t size) { return sink.write(data, size); });
    };
    outgoing.set_content_provider(size, answer.contentType.c_str(), send);
}

class HttpListener final : public Listener {
public:
    HttpListener(std::unique_ptr<httplib::Server> http, Handler handler, size_t maxConnections, int port)
        : _http(std::move(http)), _port(port) {
        const auto serve = [handler = std::move(handler)](const httplib::Request& incoming,
                                                          httplib::Response& outgoing) {
            if (tIsRefusing) {
                outgoing.status = 503;
                outgoing.set_header("Retry-After", "1");
                outgoing.set_header("Connection", "close");
                return;
            }
            Answer answer;
            handler(Translate(incoming), answer);
            Send(std::move(answer), outgoing);
        };
        // Every method reaches the router, which tells a wrong one apart from a missing path.
        _http->Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
        _http->Options(".*", serve);
        _http->new_task_queue = [maxConnections] { return new BoundedPool(maxConnections); };
        _http->set_tcp_nodelay(true);
        _http->set_keep_alive_max_count(kKeepAliveRequests);
        _http->set_keep_alive_timeout(kKeepAliveSeconds);
    }

    void Serve() override {
        if (!_isStopped) _http->listen_after_bind();
        _hasServed = true;
    }

    void Stop() override {
        _isStopped = true;
        // A stop that comes after `Serve` has begun but before its loop runs would be lost.
        while (!_http->is_running() && !_hasServed) std::this_thread::yield();
        _http->stop();
        EndReadingConnectionsOn(_port);
    }

    httplib::Server& Http() { return *_http; }

private:
    /// A client keeps a connection for the requests that follow; these bound what one may hold.
    static constexpr size_t kKeepAliveRequests = 100;
    static constexpr time_t kKeepAliveSeconds = 5;

    std::unique_ptr<httplib::Server> _http;
    const int _port;
    std::atomic<bool> _isStopped = false;
    std::atomic<bool> _hasServed = false;
};

}  // namespace
}  // namespace veltrix::server::http

extern "C" __attribute__((visibility("default"))) veltrix::server::http::Listener* veltrix_make_http_listener(
    const veltrix::server::http::ListenerOptions& options, veltrix::server::http::Handler handler, std::string& error) {
    using namespace veltrix::server::http;
    std::unique_ptr<httplib::Server> http;
    if (options.certificateFile.empty()) {
        http = std::make_unique<OnSocket<httplib::Server>>(options.socket);
    } else {
        http = std::make_unique<OnSocket<httplib::SSLServer>>(options.socket, options.certificateFile.c_str(),
                                                              options.privateKeyFile.c_str());
    }
    if (!http->is_valid()) {
        error = "the certificate or its key cannot be read";
        return nullptr;
    }
    auto* listener =
        new HttpListener(std::move(http), std::move(handler), options.maxConnections, LocalPort(options.socket));
    listener->Http().set_payload_max_length(options.maxRequestBytes);
    return listener;
}
