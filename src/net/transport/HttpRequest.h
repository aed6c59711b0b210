#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "net/transport/HttpHeaders.h"

namespace veltrix::net {

/// One field of a multipart form: a file when it has a file name, otherwise text.
struct MultipartFormSection {
    std::string name;
    Bytes data;
    std::string fileName;
    std::string contentType;

    static MultipartFormSection Text(std::string name, std::string_view text) {
        return {std::move(name), ToBytes(text)};
    }
};

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https addresses are contacted.
    std::string url;
    HttpHeaders headers;
    Bytes body;
    /// Sent in place of the body when not empty.
    std::vector<MultipartFormSection> form;
    /// For the whole request, by the system's clock; 0 for none.
    int timeoutSeconds = 0;
    /// Reads the file whose path `url` holds. Never set for an address that came from outside the program.
    bool isLocalFile = false;
};

enum class HttpOutcome {
    InProgress,
    /// Any status below 400.
    Success,
    ConnectionError,
    /// A status of 400 or above.
    ProtocolError,
    /// The body could not be inflated or stored.
    DataProcessingError,
};

struct HttpResult {
    /// The error of a request that ran out of its `timeoutSeconds`.
    static constexpr std::string_view kTimeoutError = "Request timeout";

    HttpOutcome outcome = HttpOutcome::InProgress;
    /// 0 when no answer came.
    int64_t status = 0;
    HttpHeaders headers;
    std::string error;
};

}  // namespace veltrix::net
