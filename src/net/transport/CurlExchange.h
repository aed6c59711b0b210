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
    void OnHeaderLine(std::string_view line);

    std::shared_ptr<HttpTransfer> _transfer;
    void* _handle = nullptr;
    curl_slist* _requestHeaders = nullptr;
    curl_mime* _form = nullptr;
    std::string _statusLine;
    HttpHeaders _responseHeaders;
    Bytes _body;
};

}  // namespace veltrix::net
