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
    /// Far above anything that the game fetches without knowing its size (the largest is under 1 MB), and small
    /// enough that a server answering junk without end costs a phone little.
    static constexpr uint64_t kDefaultMaxBodyBytes = 32 * 1024 * 1024;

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
    /// The most that the body may hold once inflated. A longer answer is not read on: it fails as a
    /// `DataProcessingError`, or as the `ProtocolError` that its status makes it.
    uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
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
