// The back end's HTTP module: cpp-httplib under the plain types of server/HttpModule.h. It must not include the
// game's other headers, whose code lives in the program.
#include "server/HttpModule.h"

#include <atomic>
#include <future>
#include <list>
#include <thread>

#include <httplib.h>

namespace veltrix::server::http {
namespace {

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
    HttpListener(std::unique_ptr<httplib::Server> http, Handler handler) : _http(std::move(http)) {
        const auto serve = [handler = std::move(handler)](const httplib::Request& incoming,
                                                          httplib::Response& outgoing) {
            Answer answer;
            handler(Translate(incoming), answer);
            Send(std::move(answer), outgoing);
        };
        _http->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
        _http->new_task_queue = [] { return new ThreadPerConnection; };
        _http->set_tcp_nodelay(true);
        // An idle kept-alive connection would hold up the end of the program for seconds.
        _http->set_keep_alive_max_count(1);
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
    }

    httplib::Server& Http() { return *_http; }

private:
    std::unique_ptr<httplib::Server> _http;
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
    auto* listener = new HttpListener(std::move(http), std::move(handler));
    listener->Http().set_payload_max_length(options.maxRequestBytes);
    return listener;
}
