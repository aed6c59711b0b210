#include "server/Router.h"

#include "server/Store.h"

namespace veltrix::server {

void Router::Add(std::string method, std::string pattern, Handler handler) {
    _routes.insert(_routes.begin(), {std::move(method), std::move(pattern), std::move(handler)});
}

Response Router::Answer(Request request) const {
    const std::string method = request.method == "HEAD" ? "GET" : request.method;
    for (const Route& route : _routes) {
        const bool isPrefix = route.pattern.ends_with('*');
        const std::string_view fixed(route.pattern.data(), route.pattern.size() - (isPrefix ? 1 : 0));
        if (route.method != method || !(isPrefix ? request.path.starts_with(fixed) : request.path == fixed)) continue;

        request.tail = request.path.substr(fixed.size());
        try {
            return route.handler(request);
        } catch (const StoreError& error) {
            return Response::Text(error.what(), 500);
        } catch (const std::exception& error) {
            return Response::Text(error.what(), 400);
        }
    }
    return Response::Status(404);
}

}  // namespace veltrix::server
