#pragma once

#include <functional>
#include <vector>

#include "server/Request.h"
#include "server/Response.h"

namespace veltrix::server {

/// Picks the handler of a request. A pattern is a whole path, or a prefix that ends in "*"; the latest added wins.
class Router {
public:
    /// Handlers run off the main thread but one at a time, so their state needs no lock. One that throws answers 400
    /// for a `BadRequest`, 503 for a `StoreUnavailable`, and 500, logged, for anything else.
    using Handler = std::function<Response(const Request&)>;

    void Add(std::string method, std::string pattern, Handler handler);
    /// Also answers HEAD.
    void Get(std::string pattern, Handler handler) { Add("GET", std::move(pattern), std::move(handler)); }
    void Post(std::string pattern, Handler handler) { Add("POST", std::move(pattern), std::move(handler)); }

    /// 404 for a path that no route takes, 405 with "Allow" for a method that none of its routes takes.
    Response Answer(Request request) const;

private:
    struct Route {
        std::string method;
        std::string pattern;
        Handler handler;
    };

    std::vector<Route> _routes;
};

}  // namespace veltrix::server
