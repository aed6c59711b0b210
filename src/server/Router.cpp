#include "server/Router.h"

#include <string>

#include "engine/base/DateTime.h"
#include "server/Store.h"

namespace veltrix::server {

void Router::Add(std::string method, std::string pattern, Handler handler) {
    _routes.insert(_routes.begin(), {std::move(method), std::move(pattern), std::move(handler)});
}

namespace {

/// How long a client waits before it sends again what the records could not keep.
constexpr int64_t kRetryAfterSeconds = 60;

/// A status that every client retries and none takes for an answer: it keeps what it sent and sends it again, at the
/// time that the two headers give.
Response Unavailable(std::string_view reason) {
    Response response = Response::Text(reason, 503);
    response.headers.Set("Retry-After", std::to_string(kRetryAfterSeconds));
    response.headers.Set("X-Quil-Update-Time", std::to_string(DateTime::UtcNow().ToUnixSeconds() + kRetryAfterSeconds));
    return response;
}

}  // namespace

Response Router::Answer(Request request) const {
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    for (const Route& route : _routes) {
        const bool isPrefix = route.pattern.ends_with('*');
        const std::string_view fixed(route.pattern.data(), route.pattern.size() - (isPrefix ? 1 : 0));
        if (route.method != method || !(isPrefix ? request.path.starts_with(fixed) : request.path == fixed)) continue;

        request.tail = request.path.substr(fixed.size());
        try {
            return route.handler(request);
        } catch (const StoreUnavailable& error) {
            return Unavailable(error.what());
        } catch (const StoreError& error) {
            return Response::Text(error.what(), 500);
        } catch (const std::exception& error) {
            return Response::Text(error.what(), 400);
        }
    }
    return Response::Status(404);
}

}  // namespace veltrix::server
