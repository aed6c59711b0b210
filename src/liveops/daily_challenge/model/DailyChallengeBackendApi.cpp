/*
 * Talks to the content service: it builds the requests and headers, checks what comes back and
 * reports the outcome through callbacks. A catalogue request carries its state in a shared record
 * from RequestContent to the success or failure callbacks; a success is then decoded, validated
 * and indexed before the caller sees it. The tag delivered with one catalogue is meant to be
 * passed into the next request, which lets the server answer 304 instead of sending the content
 * again. Pack requests skip this processing and pass the raw network result to the caller.
 */
#include "liveops/daily_challenge/model/DailyChallengeBackendApi.h"

#include <charconv>

#include <fmt/format.h>
#include <unistd.h>

#include "core/time/KTime.h"
#include "engine/base/Enum.h"
#include "engine/base/TypeKey.h"
#include "engine/scene/Screen.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeSerializer.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "net/client/KNetwork.h"
#include "net/transport/Url.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::daily_challenge {

namespace {

// Month and year without padding: a timestamp in March 2024 gives "3_2024". The day is dropped, so
// two dates in one month give the same header.
std::string MonthHeader(uint32_t date) {
    const DateTime month = DateTimeExtensions::FromUnixTimestamp(date);
    return fmt::format("{}_{}", month.Month(), month.Year());
}

int64_t SystemMemoryMegabytes() {
    // The cast comes before the multiplication so that the product is computed in 64 bits; a
    // 32-bit long would overflow at 4 GiB. For example, 1048576 pages of 4096 bytes give 4096. The
    // division rounds down.
    return static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

bool IsWebAddress(const std::string& base) {
    // Text that does not parse as an address is refused like a wrong scheme.
    const std::optional<net::Url> url = net::Url::Parse(base);
    return url && (url->scheme == "http" || url->scheme == "https");
}

}  // namespace

std::string PackageFallbackData::ToString() const {
    // Doubled braces are literal braces for fmt. The inner record is inserted without quotes, so
    // its own ToString has to yield valid JSON; without one the result reads {"Code":
    // 0,"FileId":7,"InternalFallBackData":null}.
    return fmt::format(R"({{"Code": {},"FileId":{},"InternalFallBackData":{}}})", Code(), FileId,
                       InternalFallBackData ? InternalFallBackData->ToString() : "null");
}

// Strips every slash at the seam before adding one: "base//" and "/path" give "base/path". The
// views are shortened, not the caller's strings.
std::string JoinAddress(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) base.remove_suffix(1);
    while (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

// The checks run in order and the first failure is the one reported, so an entry with neither date
// nor file is logged as "Date=0". The null check must stay first because the others dereference
// the pointer.
bool Validator::IsValidContent(const DailyChallengeBackendContentModel* content) {
    std::string context;
    if (!content) {
        context = "Content is null";
    } else if (content->Date == 0) {
        context = fmt::format("Date={}", content->Date);
    } else if (content->FileId == 0) {
        context = fmt::format("FileId={}", content->FileId);
    } else {
        return true;
    }
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ContentIsNotValid, context, ErrorType::dc_content_local);
    return false;
}

// Edits the response in place. Even when it returns false, the address list has already been
// filtered, and the content may have been replaced by an empty list.
bool Validator::ValidateBackendResponse(DailyChallengeBackendResponseModel& response, bool useCustomKvr) {
    // Filtering precedes the emptiness check, so a list holding nothing but unusable addresses
    // fails like an empty one.
    std::erase_if(response.Cdn, [](const std::string& base) { return !IsWebAddress(base); });
    if (response.Cdn.empty() || response.Content.empty() || response.Files.empty()) return false;
    std::vector<DailyChallengeBackendContentModel> kept;
    for (const DailyChallengeBackendContentModel& content : response.Content) {
        const auto report = [](std::string_view name, uint32_t value) {
            DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ContentIsNotValid,
                                                         fmt::format("{}={}", name, value), ErrorType::dc_content);
        };
        // The date identifies the month, so an entry without one is dropped whatever else it
        // holds, and its other fields are not checked.
        if (content.Date == 0) {
            report("Date", content.Date);
            continue;
        }
        // Reported but not dropped: a month without a cup is still kept, and the awards code skips
        // it by the same zero check.
        if (content.AwardId == 0) report("AwardId", content.AwardId);
        // With useCustomKvr set, an entry needs no file and a zero FileId is neither reported nor
        // dropped.
        if (useCustomKvr || content.FileId != 0) {
            kept.push_back(content);
        } else {
            report("FileId", content.FileId);
        }
    }
    response.Content = std::move(kept);
    return !response.Content.empty();
}

// State of one catalogue request. The network callbacks share it through a shared_ptr, so it
// outlives RequestContent and stays valid across failed attempts until the last callback is
// released.
struct DailyChallengeBackendApi::PendingContent {
    std::string url;
    uint32_t fromDate = 0;
    uint32_t toDate = 0;
    std::string etag;
    DateTime start;
    Callback<const FallbackPtr&> onError;
    Callback<const FallbackPtr&> onErrorAttempt;
    DailyChallengeConfigRequestResult onComplete;

    // Sends the requested date range with the outcome. It runs for a failed attempt as well as for
    // the final result, so one request can send several of these events.
    void SendFinished(bool success, std::string_view error) const {
        DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(DateTimeExtensions::FromUnixTimestamp(fromDate),
                                                                       DateTimeExtensions::FromUnixTimestamp(toDate),
                                                                       success, error);
    }
};

// Keeps references, so the passed objects must outlive this one. Timeouts and flags are read from
// the settings at each use, so a change applies to the next request. abController is a pointer
// because it may be null.
DailyChallengeBackendApi::DailyChallengeBackendApi(const DailyChallengeSettings& settings,
                                                   DailyChallengeController& controller,
                                                   platform::IQuilAppController& appController,
                                                   platform::IQuilAbController* abController, net::KNetwork& network)
    : _settings(settings),
      _controller(controller),
      _appController(appController),
      _abController(abController),
      _network(network) {}

// Starts the request and returns; the outcome arrives through the callbacks. onErrorAttempt
// reports a failed attempt, onError a final failure or an unusable answer, and onComplete a new or
// unchanged catalogue.
void DailyChallengeBackendApi::RequestContent(const std::string& baseLink, const std::string& configHash,
                                              const std::string& appVersion, uint32_t fromDate, uint32_t toDate,
                                              Callback<const FallbackPtr&> onError,
                                              Callback<const FallbackPtr&> onErrorAttempt,
                                              DailyChallengeConfigRequestResult onComplete) {
    // configHash is stored as the tag as well as sent, because a 304 answer hands it back to the
    // caller.
    auto pending = std::make_shared<PendingContent>(
        PendingContent{.url = JoinAddress(baseLink, editor_constants::kGetContentRequest),
                       .fromDate = fromDate,
                       .toDate = toDate,
                       .etag = configHash,
                       .start = core::KTime::Now(),
                       .onError = std::move(onError),
                       .onErrorAttempt = std::move(onErrorAttempt),
                       .onComplete = std::move(onComplete)});
    // The download handler is kept open after success because the body is read later, in
    // TryParseContent. After a protocol failure the body is not used, so the client may dispose of
    // it.
    net::KNetworkRequestModel model{
        .url = pending->url,
        .downloadHandlerProvider = net::KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
        .headers = GetContentHeaders(appVersion, configHash, fromDate, toDate),
        .timeOutSeconds = static_cast<float>(_settings.RequestTimeoutContent),
        .internetCheck = true,
        .disposeDownloadHandlerAfterSuccess = false,
        .disposeDownloadHandlerAfterFailByProtocol = true};
    model.onSuccess = {
        this, [this, pending](const net::KNetworkRequestSucceedResult& result) { OnContentSuccess(pending, result); }};
    model.onFailed = {this, [this, pending](const net::KNetworkRequestFailedResult& result) {
                          pending->SendFinished(false, EnumName(result.reason));
                          pending->onError(MakeServerFallback(*pending, result));
                      }};
    // Reports the same record as a final failure but through the other callback, so the caller can
    // tell an attempt from the end of the request.
    model.onFailedAttempt = {this, [this, pending](const net::KNetworkRequestFailedResult& result) {
                                 pending->SendFinished(false, EnumName(result.reason));
                                 pending->onErrorAttempt(MakeServerFallback(*pending, result));
                             }};
    _network.Get(std::move(model));
}

std::shared_ptr<ServerFallbackData> DailyChallengeBackendApi::MakeServerFallback(
    const PendingContent& pending, const net::KNetworkRequestFailedResult& result) const {
    // Negative response codes are clamped to 0, so -1 is recorded as 0 while 404 stays 404. The
    // time is based on the start of the whole request, not of the attempt that failed.
    return std::make_shared<ServerFallbackData>(
        pending.url, static_cast<int32_t>(std::max<int64_t>(result.responseCode, 0)), EnumName(result.reason),
        DailyChallengeTimeManager::GetTime1S(pending.start));
}

// The whole text must be consumed: "1700000000" is accepted, while "17x", " 17", "-5", an empty
// text or a number beyond 32 bits gives 0. Callers must therefore read 0 as "time unknown".
uint32_t DailyChallengeBackendApi::ReadServerTime(const net::HttpHeaders& headers) {
    const std::string text = headers.Get("X-Quil-Time");
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void DailyChallengeBackendApi::OnContentSuccess(const std::shared_ptr<PendingContent>& pending,
                                                const net::KNetworkRequestSucceedResult& result) {
    // Sent before the body is looked at, so it records that the download succeeded, not that the
    // catalogue was usable.
    pending->SendFinished(true, "");
    const uint32_t serverTime = ReadServerTime(result.responseHeaders);
    // Must be handled before parsing, since a 304 answer has no body to decode. The caller gets
    // back the tag it sent and the server time, so it can keep its present catalogue.
    if (result.responseCode == 304) {
        pending->onComplete(nullptr, serverTime, pending->etag);
        return;
    }
    ParseResult parsed = TryParseContent(result);
    // The response pointer decides the outcome; the tag may be filled in even when parsing failed.
    if (!parsed.response) {
        pending->onError(parsed.fallback);
        return;
    }
    // Released only after TryParseContent has finished reading the body from it.
    result.downloadHandler->Dispose();
    pending->onComplete(parsed.response, serverTime, parsed.etag);
}

// Ends with either a response or a fallback, not both. Standard exceptions are turned into a
// fallback here, so they do not escape into the network callback.
DailyChallengeBackendApi::ParseResult DailyChallengeBackendApi::TryParseContent(
    const net::KNetworkRequestSucceedResult& result) const {
    ParseResult parsed;
    try {
        parsed.etag = result.responseHeaders.Get("x-quil-etag");
        // Decoded into a local object first, so a half-read or rejected catalogue never reaches
        // the result.
        auto response = std::make_shared<DailyChallengeBackendResponseModel>();
        std::string error;
        // Validation runs only if decoding succeeded. Both failures give a fallback without an
        // exception inside, unlike the catch branch below.
        if (!DailyChallengeSerializer::TryDeserialize(result.downloadHandler->Data(), *response, error) ||
            !Validator::ValidateBackendResponse(*response, _settings.UseCustomKvr)) {
            parsed.fallback = std::make_shared<ExceptionFallbackData>();
            return parsed;
        }
        // Comes after validation, which replaces the content list, so the index is built from the
        // entries that were kept.
        response->PrepareDictionary();
        parsed.response = std::move(response);
    } catch (const std::exception& exception) {
        // Logs the exception's type name together with the body text, which shows what could not
        // be read.
        DailyChallengeAnalytics::DailyChallengeError(
            ErrorCode::CantParseContent,
            fmt::format("{}::{}", TypeKey::OfObject(exception).Name(), result.downloadHandler->Text()),
            ErrorType::dc_content);
        // current_exception has to be taken inside the catch block; outside it there is no
        // exception to capture.
        parsed.fallback = std::make_shared<ExceptionFallbackData>(std::current_exception());
        parsed.response = nullptr;
    }
    return parsed;
}

// Success leaves the download handler open, so onSuccess can still read the pack's data and has to
// release it. An empty delay list means no further attempts.
void DailyChallengeBackendApi::RequestResource(const std::string& url, const std::string& appVersion,
                                               Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                                               Callback<const net::KNetworkRequestFailedResult&> onFailed,
                                               Callback<const net::KNetworkRequestFailedResult&> onFailedAttempt,
                                               bool isRetried) {
    _network.Get({.url = url,
                  .downloadHandlerProvider = net::KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
                  .headers = GetResourceHeaders(appVersion),
                  .onSuccess = std::move(onSuccess),
                  .onFailed = std::move(onFailed),
                  .timeOutSeconds = static_cast<float>(_settings.RequestTimeoutContent),
                  .internetCheck = true,
                  .disposeDownloadHandlerAfterSuccess = false,
                  .retryDelays = isRetried ? net::KNetworkRequestModel::DefaultDelays() : std::vector<int>(),
                  .onFailedAttempt = std::move(onFailedAttempt),
                  .disposeDownloadHandlerAfterFailByProtocol = true});
}

// Uses the same client for a file on the device, so callers handle shipped and downloaded packs
// through the same result types. The internet check is off so that this works offline, and there
// are no headers and no per-attempt callback.
void DailyChallengeBackendApi::RequestLocalResource(const std::string& path,
                                                    Callback<const net::KNetworkRequestSucceedResult&> onSuccess,
                                                    Callback<const net::KNetworkRequestFailedResult&> onFailed) {
    _network.Get({.url = path,
                  .downloadHandlerProvider = net::KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
                  .onSuccess = std::move(onSuccess),
                  .onFailed = std::move(onFailed),
                  .timeOutSeconds = static_cast<float>(_settings.RequestTimeoutContent),
                  .internetCheck = false,
                  .disposeDownloadHandlerAfterSuccess = false,
                  .disposeDownloadHandlerAfterFailByProtocol = true,
                  .isLocalFile = true});
}

// Describes the wanted months, the device and the app to the service. The values are read afresh
// for each request, so a changed screen size or test group shows up in the next one.
net::HttpHeaders DailyChallengeBackendApi::GetContentHeaders(const std::string& appVersion, const std::string& etag,
                                                             uint32_t fromDate, uint32_t toDate) const {
    net::HttpHeaders headers;
    headers.Set("x-quil-from", MonthHeader(fromDate));
    headers.Set("x-quil-to", MonthHeader(toDate));
    headers.Set("x-quil-status", EnumName(BackendStatus::published));
    headers.Set("Content-Type", "application/octet-stream");
    headers.Set("x-quil-platform", EnumName(DailyChallengeBackendPlatform::android));
    headers.Set("x-quil-ram", std::to_string(SystemMemoryMegabytes()));
    headers.Set("x-quil-kaid", std::to_string(_settings.AppId));
    headers.Set("x-quil-kuid", _appController.Kuid());
    headers.Set("x-quil-app-version", appVersion);
    headers.Set("x-quil-module-version", std::string(constants::kPackageVersion));
    headers.Set("x-quil-screen-resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height()));
    // Without a stored tag the header is left out, so the server is not asked to compare and sends
    // the full catalogue.
    if (!etag.empty()) headers.Set("If-None-Match", etag);
    // Without a test controller the header is absent; with one, groups "a" and "b" are sent as
    // "a,b".
    if (_abController) headers.Set("x-quil-ab", fmt::format("{}", fmt::join(_abController->ActualGroups(), ",")));
    headers.Set("user-agent", _appController.Kaid() + "/" + appVersion);
    return headers;
}

// Pack requests need no month or device data, so they send just these two headers. A
// RequestTimeoutContent of 10 gives "timeout=10, max=1000", the same setting that limits the
// request itself.
net::HttpHeaders DailyChallengeBackendApi::GetResourceHeaders(const std::string& appVersion) const {
    net::HttpHeaders headers;
    headers.Set("keep-alive", fmt::format("timeout={}, max=1000", _settings.RequestTimeoutContent));
    headers.Set("user-agent", _appController.Kaid() + "/" + appVersion);
    return headers;
}

}  // namespace veltrix::daily_challenge
