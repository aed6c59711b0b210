/*
 * Carries one HTTP transfer through a libcurl easy handle. The constructor turns the request into
 * options and registers callbacks; while the handle runs, these collect the status line, headers
 * and body and update the transfer's progress. Finish then sorts libcurl's code, the HTTP status
 * and the length flag into one outcome and hands it to the transfer. The handle keeps pointers to
 * this object, the request and the transfer, so all of them must stay in place until the handle is
 * cleaned up.
 */
#include "net/transport/CurlExchange.h"

#include <charconv>

#include "engine/base/Strings.h"
#include "net/transport/CurlLibrary.h"

namespace veltrix::net {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 32;

}  // namespace

CurlExchange::CurlExchange(std::shared_ptr<HttpTransfer> transfer, const std::string& url, bool isLoopback,
                           const std::string& trustedCertificates)
    : _transfer(std::move(transfer)), _handle(Curl().easy_init()) {
    const HttpRequest& request = _transfer->Request();
    Curl().easy_setopt(_handle, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    Curl().easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    // Zero means no time limit to libcurl, so a negative value such as -1 also turns the limit
    // off.
    Curl().easy_setopt(_handle, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeoutSeconds, 0)));
    Curl().easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A transfer that began on https may not be redirected down to http.
    Curl().easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, ToLower(url).starts_with("https:") ? "https" : kProtocols);
    // A form carries the player's saves to a checked host, and must not be passed on to another.
    Curl().easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, request.form.empty() ? 1L : 0L);
    Curl().easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl().easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (isLoopback) Curl().easy_setopt(_handle, CURLOPT_PROXY, "");
    if (!trustedCertificates.empty()) {
        // CURL_BLOB_COPY makes libcurl take its own copy, so the certificate text need not outlive
        // the constructor.
        curl_blob blob{const_cast<char*>(trustedCertificates.data()), trustedCertificates.size(), CURL_BLOB_COPY};
        Curl().easy_setopt(_handle, CURLOPT_CAINFO_BLOB, &blob);
    }
    SetBody(request);
    SetHeaders(request);

    // Either one stops the transfer by taking less than it was given.
    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) -> size_t {
        return static_cast<CurlExchange*>(self)->OnHeaderLine({data, size}) ? size : 0;
    };
    const curl_write_callback onBody = [](char* data, size_t, size_t size, void* self) -> size_t {
        return static_cast<CurlExchange*>(self)->OnBody({data, size}) ? size : 0;
    };
    const curl_xferinfo_callback onProgress = [](void* target, curl_off_t downloadTotal, curl_off_t downloaded,
                                                 curl_off_t uploadTotal, curl_off_t uploaded) {
        auto& transfer = *static_cast<HttpTransfer*>(target);
        transfer.Download().total = downloadTotal;
        transfer.Download().done = downloaded;
        transfer.Upload().total = uploadTotal;
        transfer.Upload().done = uploaded;
        // Any other value, apart from libcurl's own continue code, would abort the transfer.
        return 0;
    };
    // easy_setopt is variadic and converts nothing, so the lambdas were first stored as typed
    // function pointers.
    Curl().easy_setopt(_handle, CURLOPT_HEADERFUNCTION, onHeader);
    Curl().easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    Curl().easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onBody);
    Curl().easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    Curl().easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    Curl().easy_setopt(_handle, CURLOPT_XFERINFODATA, _transfer.get());
    // Progress reports are off by default, and the callback would not be called without this.
    Curl().easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
}

CurlExchange::~CurlExchange() {
    // The handle goes first because it refers to the form and the header list until it is cleaned
    // up.
    Curl().easy_cleanup(_handle);
    Curl().mime_free(_form);
    Curl().slist_free_all(_requestHeaders);
}

void CurlExchange::SetBody(const HttpRequest& request) {
    // A form takes precedence: when there is one, the request's plain body is not sent.
    if (!request.form.empty()) {
        _form = Curl().mime_init(_handle);
        for (const MultipartFormSection& section : request.form) {
            curl_mimepart* part = Curl().mime_addpart(_form);
            Curl().mime_name(part, section.name.c_str());
            Curl().mime_data(part, section.data.empty() ? "" : AsText(section.data).data(), section.data.size());
            if (!section.fileName.empty()) Curl().mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) Curl().mime_type(part, section.contentType.c_str());
        }
        Curl().easy_setopt(_handle, CURLOPT_MIMEPOST, _form);
    } else if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        // The explicit size lets a body contain zero bytes, and gives an empty POST or PUT a
        // length of 0. libcurl doesn't copy the bytes set below; they live in the request that the
        // transfer holds.
        Curl().easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Curl().easy_setopt(_handle, CURLOPT_POSTFIELDS, request.body.empty() ? "" : AsText(request.body).data());
    }
    if (request.method == "HEAD") {
        // Tells libcurl not to wait for a body. Merely renaming the method to HEAD would leave it
        // waiting for the announced length.
        Curl().easy_setopt(_handle, CURLOPT_NOBODY, 1L);
    } else if (request.method != "POST") {
        // Replaces only the method's name, so a PUT travels by the POST options above under its
        // own name. POST needs no renaming, as those options already select it.
        Curl().easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
}

void CurlExchange::SetHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
        _requestHeaders = Curl().slist_append(_requestHeaders, line.c_str());
    };
    // To libcurl "name;" is an empty value, and "name:" takes away a field that it would add by itself.
    for (const auto& [name, value] : request.headers) {
        if (HttpHeaders::IsSendable(name, value)) add(IsBlank(value) ? name + ";" : name + ": " + value);
    }
    for (const std::string name : {"Accept-Encoding", "Expect"}) {
        if (!request.headers.Contains(name)) add(name + ":");
    }
    // For a form libcurl writes this field itself, with the boundary between the parts. For a
    // plain body it would otherwise claim a URL-encoded form.
    if (request.form.empty() && !request.headers.Contains("Content-Type")) {
        add(request.body.empty() ? "Content-Type:" : "Content-Type: application/octet-stream");
    }
    Curl().easy_setopt(_handle, CURLOPT_HTTPHEADER, _requestHeaders);
}

bool CurlExchange::OnHeaderLine(std::string_view line) {
    // Each redirect starts a new answer, and only the last one counts.
    if (line.starts_with("HTTP/")) {
        _statusLine = Trim(line);
        _responseHeaders = {};
        return true;
    }
    if (IsBlank(line)) return !IsTooLongToRead();
    // Only the first colon separates, so a value such as a URL keeps its own.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return true;
    const std::string_view name = line.substr(0, colon);
    const std::string value(Trim(line.substr(colon + 1)));
    const std::string* earlier = _responseHeaders.Find(name);
    // Repeated fields are joined in order of arrival: "a" and then "b" become "a,b".
    _responseHeaders.Set(name, earlier ? *earlier + "," + value : value);
    return true;
}

bool CurlExchange::IsTooLongToRead() {
    long status = 0;
    Curl().easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    // Interim answers and followed redirects have bodies of their own, which are never handed over. An inflated
    // body may be longer than its length says, so only one that comes as it is can be refused before it is read.
    if (status < 200 || (status >= 300 && status < 400) || _responseHeaders.Contains("Content-Encoding")) return false;
    const std::string* length = _responseHeaders.Find("Content-Length");
    uint64_t bytes = 0;
    // Without a readable length the transfer goes on, and OnBody enforces the limit as data
    // arrives.
    if (!length || std::from_chars(length->data(), length->data() + length->size(), bytes).ec != std::errc()) {
        return false;
    }
    _isTooLong = bytes > _transfer->Request().maxBodyBytes;
    return _isTooLong;
}

bool CurlExchange::OnBody(std::string_view data) {
    // Tested before the chunk is stored, so the body never exceeds the limit. With a limit of 10
    // and 8 bytes held, 2 more are accepted and 3 stop the transfer.
    if (_body.size() + data.size() > _transfer->Request().maxBodyBytes) {
        _isTooLong = true;
        return false;
    }
    const ByteView chunk = AsBytes(data);
    _body.insert(_body.end(), chunk.begin(), chunk.end());
    return true;
}

int CurlExchange::LocalPort() const {
    long port = 0;
    Curl().easy_getinfo(_handle, CURLINFO_LOCAL_PORT, &port);
    return static_cast<int>(port);
}

void CurlExchange::Finish(int code) {
    long status = 0;
    Curl().easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result{HttpOutcome::Success, status, std::move(_responseHeaders)};
    // Must come before the test of the code: a callback that stops the transfer makes libcurl
    // report a write error, which would hide the real reason.
    if (_isTooLong) {
        // What came of it is not kept: a cut body would pass for a whole one.
        _body.clear();
        result.outcome = status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::DataProcessingError;
        result.error = status >= 400
                           ? _statusLine
                           : "Answer longer than " + std::to_string(_transfer->Request().maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The server did answer in these cases, so they are not counted as connection failures.
        const bool isBodyUnusable = code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR;
        result.outcome = isBodyUnusable ? HttpOutcome::DataProcessingError : HttpOutcome::ConnectionError;
        result.error = code == CURLE_OPERATION_TIMEDOUT ? HttpResult::kTimeoutError
                                                        : Curl().easy_strerror(static_cast<CURLcode>(code));
    } else if (status >= 400) {
        result.outcome = HttpOutcome::ProtocolError;
        result.error = _statusLine;
    }
    // The headers and body are moved out, so this can be done only once per exchange.
    _transfer->Finish(std::move(result), std::move(_body));
}

}  // namespace veltrix::net
