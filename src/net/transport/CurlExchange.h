#pragma once

#include <memory>
#include <string>

#include "net/transport/HttpTransfer.h"

struct curl_slist;
struct curl_mime;

namespace veltrix::net {

/// The libcurl side of one transfer: its options going out, its headers and body coming in.
class CurlExchange {
public:
    /// `trustedCertificates` is PEM text that takes the place of the system's authorities when not empty.
    CurlExchange(std::shared_ptr<HttpTransfer> transfer, const std::string& url, bool isLoopback,
                 const std::string& trustedCertificates);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    void* Handle() const { return _handle; }
    bool IsAborted() const { return _transfer->IsAborted(); }
    /// 0 until connected.
    int LocalPort() const;

    /// Ends the transfer with libcurl's result code.
    void Finish(int code);

private:
    void SetBody(const HttpRequest& request);
    void SetHeaders(const HttpRequest& request);
    /// These give false to stop the transfer.
    bool OnHeaderLine(std::string_view line);
    bool OnBody(std::string_view data);
    /// At the end of an answer's headers: whether the length that they give is more than may be read.
    bool IsTooLongToRead();

    std::shared_ptr<HttpTransfer> _transfer;
    void* _handle = nullptr;
    curl_slist* _requestHeaders = nullptr;
    curl_mime* _form = nullptr;
    std::string _statusLine;
    HttpHeaders _responseHeaders;
    Bytes _body;
    /// The answer was longer than the request's limit, and was not read to its end.
    bool _isTooLong = false;
};

}  // namespace veltrix::net
