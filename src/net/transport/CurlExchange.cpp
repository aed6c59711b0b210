#include "net/transport/CurlExchange.h"

#include <curl/curl.h>

#include "engine/base/Strings.h"

namespace veltrix::net {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;
/// Far above any real package; it stops an endless or over-compressed answer from taking all memory.
constexpr size_t kMaxBodyBytes = 256 * 1024 * 1024;

}  // namespace

CurlExchange::CurlExchange(std::shared_ptr<HttpTransfer> transfer, const std::string& url, bool isLoopback,
                           const std::string& trustedCertificates)
    : _transfer(std::move(transfer)), _handle(curl_easy_init()) {
    const HttpRequest& request = _transfer->Request();
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeoutSeconds, 0)));
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, ToLower(url).starts_with("https:") ? "https" : kProtocols);
    // A form carries the player's saves to a checked host, and must not be passed on to another.
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, request.form.empty() ? 1L : 0L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (isLoopback) curl_easy_setopt(_handle, CURLOPT_PROXY, "");
    if (!trustedCertificates.empty()) {
        curl_blob blob{const_cast<char*>(trustedCertificates.data()), trustedCertificates.size(), CURL_BLOB_COPY};
        curl_easy_setopt(_handle, CURLOPT_CAINFO_BLOB, &blob);
    }
    SetBody(request);
    SetHeaders(request);

    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        static_cast<CurlExchange*>(self)->OnHeaderLine({data, size});
        return size;
    };
    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* target) -> size_t {
        Bytes& body = *static_cast<Bytes*>(target);
        if (body.size() + size > kMaxBodyBytes) return 0;
        const ByteView chunk = AsBytes({data, size});
        body.insert(body.end(), chunk.begin(), chunk.end());
        return size;
    };
    const curl_xferinfo_callback onProgress = [](void* target, curl_off_t downloadTotal, curl_off_t downloaded,
                                                 curl_off_t uploadTotal, curl_off_t uploaded) {
        auto& transfer = *static_cast<HttpTransfer*>(target);
        transfer.Download().total = downloadTotal;
        transfer.Download().done = downloaded;
        transfer.Upload().total = uploadTotal;
        transfer.Upload().done = uploaded;
        return 0;
    };
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_body);
    curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, _transfer.get());
    curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
}

CurlExchange::~CurlExchange() {
    curl_easy_cleanup(_handle);
    curl_mime_free(_form);
    curl_slist_free_all(_requestHeaders);
}

void CurlExchange::SetBody(const HttpRequest& request) {
    if (!request.form.empty()) {
        _form = curl_mime_init(_handle);
        for (const MultipartFormSection& section : request.form) {
            curl_mimepart* part = curl_mime_addpart(_form);
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.empty() ? "" : AsText(section.data).data(), section.data.size());
            if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
        }
        curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _form);
    } else if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, request.body.empty() ? "" : AsText(request.body).data());
    }
    if (request.method == "HEAD") {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != "POST") {
        curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
}

void CurlExchange::SetHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
        _requestHeaders = curl_slist_append(_requestHeaders, line.c_str());
    };
    // To libcurl "name;" is an empty value, and "name:" takes away a field that it would add by itself.
    for (const auto& [name, value] : request.headers) {
        if (HttpHeaders::IsSendable(name, value)) add(IsBlank(value) ? name + ";" : name + ": " + value);
    }
    for (const std::string name : {"Accept-Encoding", "Expect"}) {
        if (!request.headers.Contains(name)) add(name + ":");
    }
    if (request.form.empty() && !request.headers.Contains("Content-Type")) {
        add(request.body.empty() ? "Content-Type:" : "Content-Type: application/octet-stream");
    }
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _requestHeaders);
}

void CurlExchange::OnHeaderLine(std::string_view line) {
    // Each redirect starts a new answer, and only the last one counts.
    if (line.starts_with("HTTP/")) {
        _statusLine = Trim(line);
        _responseHeaders = {};
        return;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = line.substr(0, colon);
    const std::string value(Trim(line.substr(colon + 1)));
    const std::string* earlier = _responseHeaders.Find(name);
    _responseHeaders.Set(name, earlier ? *earlier + "," + value : value);
}

int CurlExchange::LocalPort() const {
    long port = 0;
    curl_easy_getinfo(_handle, CURLINFO_LOCAL_PORT, &port);
    return static_cast<int>(port);
}

void CurlExchange::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result{HttpOutcome::Success, status, std::move(_responseHeaders)};
    if (code != CURLE_OK) {
        const bool isBodyUnusable = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR;
        result.outcome = isBodyUnusable ? HttpOutcome::DataProcessingError : HttpOutcome::ConnectionError;
        result.error = code == CURLE_OPERATION_TIMEDOUT ? HttpResult::kTimeoutError
                                                        : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status >= 400) {
        result.outcome = HttpOutcome::ProtocolError;
        result.error = _statusLine;
    }
    _transfer->Finish(std::move(result), std::move(_body));
}

}  // namespace veltrix::net
