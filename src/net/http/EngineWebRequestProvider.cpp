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

// Body decoding and the failure's "responseCode" header in one place: the transport inflates a gzip body once, and
// nothing derives from the provider, so neither step is a hook of its own.
WebRequestResponse ResponseOf(const HttpResult& result, Bytes body) {
    WebRequestResponse response{.success = result.outcome == HttpOutcome::Success,
                                .headers = result.headers,
                                .bytes = std::move(body),
                                .clientTimedOut = result.error == HttpResult::kTimeoutError,
                                .code = result.status,
                                .error = result.error};
    if (!response.success) response.headers.Set("responseCode", std::to_string(result.status));
    return response;
}

WebRequestResponse ResponseOf(Verdict verdict) {
    if (verdict == Verdict::NoFirstByte) return {.serverTimedOut = true, .error = "Server connection timeout"};
    if (verdict == Verdict::Stalled) return {.clientTimedOut = true, .error = "Client connection timeout"};
    return ResponseOf({.outcome = HttpOutcome::ConnectionError, .error = std::string(HttpResult::kTimeoutError)}, {});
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
    if (!IsEnumDefined(type)) return refuse(fmt::format("Wrong Request Type: {}", static_cast<int>(type)));

    HttpRequest request{
        .method = ToUpper(EnumName(type)), .url = url, .headers = *validHeaders, .timeoutSeconds = timeOut};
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

Routine EngineWebRequestProvider::IeRequest(int64_t id, std::shared_ptr<HttpTransfer> transfer,
                                            RequestWatchdog watchdog, Completion callback) {
    Verdict verdict = Verdict::Fine;
    while (verdict == Verdict::Fine && !transfer->IsDone()) {
        co_await NextFrame();
        verdict = watchdog.Tick(Time::Delta(), transfer->Download().done);
    }
    _requests.erase(id);
    transfer->Abort();

    WebRequestResponse response =
        transfer->IsDone() ? ResponseOf(transfer->Result(), transfer->Handler()->Take()) : ResponseOf(verdict);
    response.webRequest = WebRequest(id, transfer);
    callback(response);
}

}  // namespace veltrix::net
