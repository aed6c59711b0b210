#pragma once

#include "engine/base/Callback.h"
#include "net/http/WebRequestResponse.h"

namespace veltrix::net {

enum class RequestType { Get = 0, Post = 1, Put = 2, Delete = 3, Head = 4 };

struct WebRequestOptions {
    /// Ends the request as a server time-out when no byte of the body has come by then.
    std::optional<float> firstByteDownloadedTimeOutSeconds;
    /// Ends the request as a client time-out when the body stops growing for that long.
    std::optional<float> downloadedBytesChangedTimeoutSeconds;
    /// Whether to compress the body; by default, as the provider was built.
    std::optional<bool> useGzipCompression;
    /// Otherwise an incorrect header is dropped and the request goes without it.
    bool abortOnIncorrectHeader = true;
};

/// Plain HTTP requests for modules that keep their own retry logic. The callback runs once, on the main thread.
/// A request that is refused gives no handle, and its callback has already run. `timeOut` is in seconds; 0 for none.
class IWebRequestProvider {
public:
    using Completion = Callback<const WebRequestResponse&>;
    using Handle = std::optional<WebRequest>;

    virtual ~IWebRequestProvider() = default;

    virtual Handle Request(RequestType type, const std::string& url, int timeOut, const HttpHeaders& headers,
                           std::optional<Bytes> data, Completion callback, const WebRequestOptions& options) = 0;

    /// No callback follows.
    virtual void Abort(int64_t requestId) = 0;
    virtual void AbortAll() = 0;

    Handle Get(const std::string& url, int timeOut, const HttpHeaders& headers, Completion callback,
               const WebRequestOptions& options = {}) {
        return Request(RequestType::Get, url, timeOut, headers, std::nullopt, std::move(callback), options);
    }

    Handle Get(const std::string& url, int timeOut, Completion callback, const WebRequestOptions& options = {}) {
        return Get(url, timeOut, {}, std::move(callback), options);
    }
    Handle Head(const std::string& url, int timeOut, const HttpHeaders& headers, Completion callback,
                const WebRequestOptions& options = {}) {
        return Request(RequestType::Head, url, timeOut, headers, std::nullopt, std::move(callback), options);
    }

    Handle Head(const std::string& url, int timeOut, Completion callback, const WebRequestOptions& options = {}) {
        return Head(url, timeOut, {}, std::move(callback), options);
    }
    Handle Delete(const std::string& url, int timeOut, const HttpHeaders& headers, Completion callback,
                  const WebRequestOptions& options = {}) {
        return Request(RequestType::Delete, url, timeOut, headers, std::nullopt, std::move(callback),
                       WithoutWatchdogs(options));
    }

    Handle Delete(const std::string& url, int timeOut, Completion callback) {
        return Delete(url, timeOut, {}, std::move(callback));
    }
    Handle Post(const std::string& url, int timeOut, const HttpHeaders& headers, std::optional<Bytes> data,
                Completion callback, const WebRequestOptions& options = {}) {
        return Request(RequestType::Post, url, timeOut, headers, std::move(data), std::move(callback),
                       WithoutWatchdogs(options));
    }

    Handle Put(const std::string& url, int timeOut, const HttpHeaders& headers, std::optional<Bytes> data,
               Completion callback, const WebRequestOptions& options = {}) {
        return Request(RequestType::Put, url, timeOut, headers, std::move(data), std::move(callback),
                       WithoutWatchdogs(options));
    }

private:
    /// Requests that change the server are only ever ended by their whole time-out.
    static WebRequestOptions WithoutWatchdogs(WebRequestOptions options) {
        options.firstByteDownloadedTimeOutSeconds.reset();
        options.downloadedBytesChangedTimeoutSeconds.reset();
        return options;
    }
};

}  // namespace veltrix::net
