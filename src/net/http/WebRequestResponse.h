#pragma once

#include <optional>

#include "engine/base/Bytes.h"
#include "net/http/WebRequest.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::net {

struct WebRequestResponse {
    bool success = false;
    /// After a network or HTTP error they include "responseCode"; after a watchdog's time-out they are empty.
    HttpHeaders headers;
    /// Already inflated.
    Bytes bytes;
    bool clientTimedOut = false;
    bool serverTimedOut = false;
    /// The HTTP status: 0 after a network error, -1 when the request was refused or a watchdog ended it.
    int64_t code = -1;
    std::string error;
    /// None when the request was refused.
    std::optional<WebRequest> webRequest;

    std::string GetText() const { return std::string(AsText(bytes)); }
    std::string GetHeader(std::string_view key) const { return headers.Get(key); }
};

}  // namespace veltrix::net
