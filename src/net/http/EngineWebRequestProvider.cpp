#include "net/http/EngineWebRequestProvider.h"

#include <fmt/format.h>

#include "core/compression/GZipUtils.h"
#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"
#include "engine/scene/Time.h"
#include "net/http/HeaderValidator.h"
#include "net/transport/HttpTransport.h"

namespace veltrix::net {

namespace {

using Verdict = RequestWatchdog::Verdict;

WebRequestResponse ResponseOf(Verdict verdict) {
    if (verdict == Verdict::NoFirstByte) return {.serverTimedOut = true, .error = "Server connection timeout"};
    if (verdict == Verdict::Stalled) return {.clientTimedOut = true, .error = "Client connection timeout"};
    // The whole time-out is the client's own, met before any answer: a network error of status 0.
    return {.headers = {{"responseCode", "0"}},
            .clientTimedOut = true,
            .code = 0,
            .error = std::string(HttpResult::kTimeoutError)};
}

}  // namespace

EngineWebRequestProvider::EngineWebRequestProvider(Owner host, bool useGzipCompression)
    : _host(std::move(host)), _useGzipCompression(useGzipCompression) {}

EngineWebRequestProvider::~EngineWebRequestProvider() {
    AbortAll();
}

IWebRequestProvider::Handle EngineWebRequestProvider::Request(RequestType type, const std::string& url, int timeOut,
                                                              const HttpHeaders& headers, std::optional<Bytes> data,
                                                              Completion callback, const WebRequestOptions& options) {
    const auto refuse = [&callback](std::string error) {
        callback({.error = std::move(error)});
        return std::nullopt;
    };
    auto validHeaders = HeaderValidator::ValidateHeadersWithAnalytics(headers, url, options.abortOnIncorrectHeader);
    if (!validHeaders) return refuse("Incorrect Headers");
    if (!_host.IsAlive()) return refuse("Null Component Helper");
    HttpRequest request{.method = ToUpper(EnumName(type)), .url = url, .timeoutSeconds = timeOut};
    SetHeaders(request, *validHeaders);
    if (data && options.useGzipCompression.value_or(_useGzipCompression)) {
        request.body = core::GZipUtils::Compress(*data);
        request.headers.Set("Content-Encoding", "gzip");
        request.headers.Set("Accept-Encoding", "gzip, deflate");
    } else if (data) {
        request.body = std::move(*data);
    }

    // Ids are the clock's ticks, but a second request within one tick is not refused as a tick limit: the clock
    // stands still through a frame where it is set by hand, and a coarse one repeats, so valid requests failed.
    _lastId = std::max(_lastId + 1, DateTime::Now().ticks);
    const int64_t id = _lastId;
    // A type of no method (only a cast makes one) is admitted and ends at once, with no record and no transfer:
    // the caller gets its id and the failure before `Request` returns, as with a request that fails its first step.
    if (!IsEnumDefined(type)) {
        callback({.error = fmt::format("Wrong Request Type: {}", static_cast<int>(type))});
        return WebRequest(id, {});
    }
    std::shared_ptr<HttpTransfer> transfer;
    try {
        transfer = HttpTransport::Shared().Send(std::move(request));
    } catch (const std::exception& failure) {
        return refuse(failure.what());
    }
    // The record goes in before the routine starts, as its first step runs now and may already end the request.
    _requests[id] = {.transfer = transfer};
    RoutineHandle routine = StartRoutine(_host, IeRequest(id, transfer, {timeOut, options}, std::move(callback)));
    if (const auto running = _requests.find(id); running != _requests.end())
        running->second.routine = std::move(routine);
    return WebRequest(id, transfer);
}

void EngineWebRequestProvider::Abort(int64_t requestId) {
    const auto request = _requests.extract(requestId);
    if (!request) return;
    request.mapped().routine.Stop();
    request.mapped().transfer->Abort();
}

void EngineWebRequestProvider::AbortAll() {
    while (!_requests.empty()) Abort(_requests.begin()->first);
}

WebRequestResponse EngineWebRequestProvider::Finished(int64_t id, HttpTransfer& transfer) {
    const HttpResult& result = transfer.Result();
    const std::string& url = transfer.Request().url;
    if (result.outcome != HttpOutcome::Success) {
        return {.headers = HandleRequestError(url, transfer, id),
                .bytes = HandleRequest(false, url, transfer, id),
                .clientTimedOut = result.error == HttpResult::kTimeoutError,
                .code = result.status,
                .error = result.error};
    }
    return {.success = true,
            .headers = result.headers,
            .bytes = HandleRequest(true, url, transfer, id),
            .code = result.status};
}

Bytes EngineWebRequestProvider::HandleRequest(bool, const std::string&, HttpTransfer& request, int64_t) {
    // The transport already inflates a gzip body and keeps its "Content-Encoding", so inflating here again would
    // break a body that is itself gzip data.
    return request.Handler() ? request.Handler()->Take() : Bytes{};
}

HttpHeaders EngineWebRequestProvider::HandleRequestError(const std::string&, HttpTransfer& request, int64_t) {
    HttpHeaders headers = request.Result().headers;
    headers.Set("responseCode", std::to_string(request.Result().status));
    return headers;
}

void EngineWebRequestProvider::SetHeaders(HttpRequest& request, const HttpHeaders& headers) {
    for (const auto& [key, value] : headers) {
        if (!key.empty()) request.headers.Set(key, value);
    }
}

Routine EngineWebRequestProvider::IeRequest(int64_t id, std::shared_ptr<HttpTransfer> transfer,
                                            RequestWatchdog watchdog, Completion callback) {
    Verdict verdict = Verdict::Fine;
    while (verdict == Verdict::Fine && !transfer->IsDone()) {
        co_await NextFrame();
        verdict = watchdog.Tick(Time::Delta(), transfer->Download().done);
    }
    _requests.erase(id);
    transfer->Abort();

    WebRequestResponse response = transfer->IsDone() ? Finished(id, *transfer) : ResponseOf(verdict);
    response.webRequest = WebRequest(id, transfer);
    callback(response);
}

}  // namespace veltrix::net
