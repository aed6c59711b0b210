#pragma once

#include <functional>
#include <vector>

#include "server/Request.h"
#include "server/Response.h"

namespace veltrix::server {

/// Picks the handler of a request. A pattern is a whole path, or a prefix that ends in "*"; the latest added wins.
class Router {
public:
    /// Handlers run off the main thread but one at a time, so their state needs no lock. One that throws answers 400,
    /// or 500 for a `StoreError`.
    using Handler = std::function<Response(const Request&)>;

    void Add(std::string method, std::string pattern, Handler handler);
    /// Also answers HEAD.
    void Get(std::string pattern, Handler handler) { Add("GET", std::move(pattern), std::move(handler)); }
    void Post(std::string pattern, Handler handler) { Add("POST", std::move(pattern), std::move(handler)); }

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
