#include "server/Router.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "server/Store.h"

namespace veltrix::server {

void Router::Add(std::string method, std::string pattern, Handler handler) {
    _routes.insert(_routes.begin(), {std::move(method), std::move(pattern), std::move(handler)});
}

namespace {

/// How long a client waits before it sends again what the records could not keep.
constexpr int64_t kRetryAfterSeconds = 60;

/// A status that every client retries and none takes for an answer: it keeps what it sent and sends it again, at the
/// time that the two headers give. What the records could not do, and where they are, goes only to the log.
Response Unavailable(const Request& request, std::string_view detail) {
    Log::Info(fmt::format("{} {} is refused for now: {}", request.method, request.path, detail));
    Response response = Response::Text("the records cannot be used now", 503);
    response.headers.Set("Retry-After", std::to_string(kRetryAfterSeconds));
    response.headers.Set("X-Quil-Update-Time", std::to_string(DateTime::UtcNow().ToUnixSeconds() + kRetryAfterSeconds));
    return response;
}

/// The server's own fault: the client is told only that, and the log what it was.
Response Failed(const Request& request, std::string_view reason, std::string_view detail) {
    Log::Error(fmt::format("{} {} failed: {}", request.method, request.path, detail));
    return Response::Text(reason, 500);
}

Response NotAllowed(std::vector<std::string> methods) {
    if (std::ranges::find(methods, "GET") != methods.end()) methods.emplace_back("HEAD");
    std::ranges::sort(methods);
    const auto [end, last] = std::ranges::unique(methods);
    methods.erase(end, last);
    Response response = Response::Status(405);
    response.headers.Set("Allow", fmt::format("{}", fmt::join(methods, ", ")));
    return response;
}

}  // namespace

Response Router::Answer(Request request) const {
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    std::vector<std::string> allowed;
    for (const Route& route : _routes) {
        const bool isPrefix = route.pattern.ends_with('*');
        const std::string_view fixed(route.pattern.data(), route.pattern.size() - (isPrefix ? 1 : 0));
        if (!(isPrefix ? request.path.starts_with(fixed) : request.path == fixed)) continue;
        if (route.method != method) {
            allowed.push_back(route.method);
            continue;
        }

        request.tail = request.path.substr(fixed.size());
        try {
            return route.handler(request);
        } catch (const BadRequest& error) {
            return Response::Text(error.what(), 400);
        } catch (const StoreUnavailable& error) {
            return Unavailable(request, error.what());
        } catch (const StoreError& error) {
            return Failed(request, "the records failed", error.what());
        } catch (const std::exception& error) {
            return Failed(request, "the back end failed", error.what());
        } catch (...) {
            return Failed(request, "the back end failed", "an exception of no known type");
        }
    }
    if (allowed.empty()) return Response::Status(404);
    return NotAllowed(std::move(allowed));
}

}  // namespace veltrix::server
