#pragma once

#include <map>
#include <string>

#include "net/transport/HttpRequest.h"

namespace veltrix::server {

/// A request as a route sees it.
struct Request {
    std::string method;
    /// Percent-decoded, without the query.
    std::string path;
    std::map<std::string, std::string> query;
    net::HttpHeaders headers;
    /// Already inflated when it came compressed.
    Bytes body;
    /// The sections of a multipart form, by name.
    std::map<std::string, net::MultipartFormSection> form;
    /// What the "*" of the route's pattern stood for.
    std::string tail;
};

}  // namespace veltrix::server
