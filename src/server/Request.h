#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "net/transport/HttpRequest.h"
#include "storage/Serializer.h"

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

/// A request that its route refuses as the client's fault. The router answers 400 with the reason, which is the back
/// end's own, and only this: whatever else a route throws is the server's fault.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The body as a record; one that does not decode is the client's fault.
template <storage::StoredRecord T>
T DecodeBody(const Request& request) {
    std::optional<T> record = storage::DeserializeContainerSafe<T>(request.body);
    if (!record) throw BadRequest("the body does not decode");
    return std::move(*record);
}

}  // namespace veltrix::server
