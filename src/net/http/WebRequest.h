#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace veltrix::net {

class HttpTransfer;

/// The caller's view of a request. Once the request has ended only the id remains.
class WebRequest {
public:
    WebRequest(int64_t id, std::weak_ptr<HttpTransfer> transfer) : _id(id), _transfer(std::move(transfer)) {}

    int64_t Id() const { return _id; }
    /// From 0 to 1.
    float DownloadProgress() const;
    float UploadProgress() const;
    std::string Url() const;

private:
    int64_t _id;
    std::weak_ptr<HttpTransfer> _transfer;
};

}  // namespace veltrix::net
