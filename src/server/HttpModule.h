#pragma once

// What the back end and its HTTP module share. The module holds only the thin layer over the HTTP library, which
// brings TLS, compression and their libraries along; the game opens it when the back end starts, so that none of
// them is loaded with the program. Only standard types cross, so that the module has no copy of the game's code.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltrix::server::http {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct FormPart {
    std::string name;
    std::string content;
    std::string filename;
    std::string contentType;
};

/// A request as it came in.
struct Exchange {
    std::string method;
    std::string path;
    Fields query;
    Fields headers;
    std::string body;
    std::vector<FormPart> form;
    int remotePort = 0;
};

/// Writes a piece of the body; false once the connection is gone.
using BodyWriter = std::function<bool(const char* data, size_t size)>;

struct Answer {
    int status = 200;
    Fields headers;
    std::string contentType;
    /// Sent with its length; empty sends no body.
    std::string body;
    /// When set, it sends the body through the writer instead, as it likes; false cuts the connection.
    std::function<bool(const std::string& body, const BodyWriter& write)> sendBody;
};

using Handler = std::function<void(const Exchange& request, Answer& answer)>;

/// Connections served at once; one more is answered 503. Each stalled answer or idle kept-alive connection holds one.
constexpr size_t kMaxConnections = 64;

struct ListenerOptions {
    /// A socket that listens already; it is the module's from then on, closed with the listener or at once.
    int socket = -1;
    /// PEM files; with them it speaks https.
    std::string certificateFile;
    std::string privateKeyFile;
    size_t maxRequestBytes = 0;
    size_t maxConnections = kMaxConnections;
};

class Listener {
public:
    virtual ~Listener() = default;
    /// Takes connections on a bounded set of threads until `Stop`.
    virtual void Serve() = 0;
    /// From any thread, before `Serve` has begun too.
    virtual void Stop() = 0;
};

/// The module's one entry: null, with the reason, when it cannot serve.
using MakeListener = Listener* (*)(const ListenerOptions& options, Handler handler, std::string& error);
constexpr const char* kMakeListener = "veltrix_make_http_listener";
/// Beside the programs, in lib/veltrix under their folder's parent.
constexpr const char* kModuleFile = "libveltrix-http.so";

}  // namespace veltrix::server::http
