/*
 * Turns the framework's three kinds of download, the master configuration, the CDN list and a
 * package file, into requests to the network client, and turns the client's results back into flat
 * callbacks. Initialize has to run first, because requests go through the pointers it stores. The
 * two small answers are buffered in memory and test-parsed before they count as a success, while a
 * package streams to a file that the caller may check. One request id is kept here, that of the
 * master configuration, so that a newer request can replace it; the other ids go back to the
 * caller, who uses them to force or abort the request.
 */
#include "liveops/events/SubControllerNetwork.h"

#include "engine/scene/Application.h"
#include "liveops/events/EventsAdapters.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreSerializer.h"
#include "net/client/KNetwork.h"
#include "net/transport/Url.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::events {

using net::KNetworkDownloadHandlerProviders;
using net::KNetworkRequestFailedReason;
using net::KNetworkRequestFailedResult;
using net::KNetworkRequestModel;
using net::KNetworkRequestSucceedResult;

namespace {

// The separator is added only once some text is there, so none leads or trails: "1" and "2" with
// "," give "1,2", and an empty range gives an empty string.
template <class Range>
std::string Join(const Range& values, std::string_view separator) {
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) text += separator;
        text += value;
    }
    return text;
}

std::string ReasonName(KNetworkRequestFailedReason reason) {
    return EnumName(reason);
}

// In seconds. After a failure the first entry of the client's default retry delays is reused, so
// that list must not be empty; otherwise the request starts with no delay.
float StartDelay(bool isAfterFailure) {
    return isAfterFailure ? static_cast<float>(KNetworkRequestModel::DefaultDelays().front()) : 0;
}

/// An answer whose body does not read as the record is asked again as a 5xx is; the last one is judged as it
/// stands by the caller. Taken at once, a body cut or garbled on the way was the session's final answer, and its
/// events, or the packages behind the CDN list, stayed away until the next session.
template <class Record>
std::string CheckRecord(const KNetworkRequestSucceedResult& result) {
    // A 304 means "not modified" and carries no body to parse, so it has to pass before the parse
    // below would reject it.
    if (result.responseCode == 304) return {};
    std::string error;
    // The parsed record is thrown away here; only its readability counts. The callback still gets
    // the raw bytes, and an empty return value means the answer is accepted.
    if (TryDeserialize<Record>(result.downloadHandler->Data(), error)) return {};
    return "parse exception: " + error;
}

}  // namespace

// Keeps addresses only and owns nothing, so all five objects must outlive this one. The request
// methods use these pointers without a null test, so none of them may run earlier.
void SubControllerNetwork::Initialize(net::KNetwork& network, const EventCoreSettingsNetwork& settings,
                                      platform::IQuilAppController& appController,
                                      platform::IQuilAbController& abController, IEventsAdapterBannerType& bannerType) {
    _network = &network;
    _settings = &settings;
    _appController = &appController;
    _abController = &abController;
    _bannerType = &bannerType;
}

net::HttpHeaders SubControllerNetwork::MasterConfigHeaders(const std::vector<IEventTypeController*>& types) const {
    const std::string version = Application::Version();
    net::HttpHeaders headers;
    headers.Set("user-agent", _appController->Kaid() + "/" + version);
    headers.Set("X-Quil-KAID", _appController->Kaid());
    headers.Set("X-Quil-Version", version);
    headers.Set("X-Quil-Module-Version", std::string(kModuleVersion));
    // Sent even when there are no groups, with an empty value, unlike the optional fields further
    // down that are left out when they have nothing to say.
    headers.Set("X-Quil-AB", Join(_abController->ActualGroups(), ","));
    std::vector<std::string> cached;
    std::vector<std::string> submodules;
    for (const IEventTypeController* type : types) {
        // The cached ids of all the types go into one flat list, without telling which type each
        // came from. Join appends strings, hence the conversion of each number first.
        for (const uint32_t id : type->GetCachedEvents()) cached.push_back(std::to_string(id));
        // Two types A and B with versions 1 and 2 are sent as "A=1;B=2", in the order of `types`.
        submodules.push_back(type->EventTypeName() + "=" + type->Version());
    }
    if (!cached.empty()) headers.Set("X-Quil-Cached", Join(cached, ","));
    if (std::string bannerType = _bannerType->GetBannerType(); !bannerType.empty()) {
        headers.Set("X-Quil-Banner-Type", std::move(bannerType));
    }
    // With the stored etag the server may answer 304 instead of sending the configuration again.
    // That answer reaches the callback as a success, so its receiver must look at the response
    // code before reading the bytes.
    if (const std::optional<std::string> etag = _controller.MasterConfig().TryGetRequestEtag()) {
        headers.Set("If-None-Match", *etag);
    }
    headers.Set("X-Quil-Submodule-Version", Join(submodules, ";"));
    return headers;
}

void SubControllerNetwork::RequestMasterConfig(MasterConfigRequestCallback callback) {
    const std::vector<IEventTypeController*> types = _controller.EventsProcessor().EnabledSubs();
    // Returns ahead of the abort below, so a request already under way keeps running when no type
    // is enabled.
    if (types.empty()) return;
    net::HttpHeaders headers = MasterConfigHeaders(types);

    // The old request is dropped before the new one starts, so two configurations never compete.
    // The stored id is zeroed before Abort is entered, so nothing that runs inside it can see the
    // old id as current.
    if (_masterConfigRequestId != 0) _network->Abort(std::exchange(_masterConfigRequestId, 0));

    const std::string url = _settings->ConfigUrl();
    _masterConfigRequestId = _network->Get(
        {.url = url,
         .downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
         .headers = std::move(headers),
         .onSuccess = {this,
                       [this, callback](const KNetworkRequestSucceedResult& result) {
                           // Cleared before the callback, which may ask for the configuration
                           // again. Cleared afterwards, it would wipe the id of that new request,
                           // and a later one could no longer abort it.
                           _masterConfigRequestId = 0;
                           const std::string* etag = result.responseHeaders.Find("x-quil-etag");
                           // On success the reason is empty and the message holds the status code
                           // as text, such as "304". A missing etag header becomes an empty
                           // string.
                           callback(true, result.downloadHandler->Data(), {}, std::to_string(result.responseCode),
                                    result.url, result.responseCode, etag ? *etag : std::string());
                       }},
         .onFailed = {this,
                      [this, callback](const KNetworkRequestFailedResult& result) {
                          _masterConfigRequestId = 0;
                          callback(false, {}, ReasonName(result.reason), result.message, result.url,
                                   result.responseCode, {});
                      }},
         .timeOutSeconds = static_cast<float>(_settings->TimeoutConfig()),
         .disposeDownloadHandlerAfterSuccess = false,
         .checkAnswer = &CheckRecord<MasterConfig>});
}

// The id is handed out but not stored, so a second call does not abort the first; the caller has
// to keep track of them. The timeout is the one used for the master configuration.
uint64_t SubControllerNetwork::RequestCdn(CdnRequestCallback callback, bool isAfterFailure) {
    return _network->Get({.url = _settings->CdnUrl(),
                          .downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
                          .onSuccess = {this,
                                        [callback](const KNetworkRequestSucceedResult& result) {
                                            callback(true, result.downloadHandler->Data(), {}, {}, result.url);
                                        }},
                          .onFailed = {this,
                                       [callback](const KNetworkRequestFailedResult& result) {
                                           callback(false, {}, ReasonName(result.reason), result.message, result.url);
                                       }},
                          .timeOutSeconds = static_cast<float>(_settings->TimeoutConfig()),
                          .disposeDownloadHandlerAfterSuccess = false,
                          .startDelaySeconds = StartDelay(isAfterFailure),
                          .checkAnswer = &CheckRecord<CdnResponse>});
}

// A base ending in "cdn" and a path "//a/b.zip" give an address ending in "cdn/a/b.zip": all
// leading slashes go and exactly one joins the parts. A path that carries its own scheme stays
// plain text under the base.
std::string SubControllerNetwork::JoinPackageUrl(const std::string& cdnBase, const std::string& packageUrl) {
    const std::optional<net::Url> base = net::Url::Parse(cdnBase);
    if (!base || (base->scheme != "http" && base->scheme != "https")) return {};
    std::string_view path = packageUrl;
    while (path.starts_with('/')) path.remove_prefix(1);
    std::string url = cdnBase;
    if (!url.ends_with('/')) url += '/';
    return url + std::string(path);
}

uint64_t SubControllerNetwork::RequestPackage(const std::string& packageUrl, const std::string& cdnBase,
                                              const std::string& savePath, uint64_t sizeBytes,
                                              PackageRequestCallback onResult, PackageRequestCallback onAttemptFailed,
                                              bool isRetried, std::function<std::string()> checkFile,
                                              bool isAfterFailure) {
    const std::string url = JoinPackageUrl(cdnBase, packageUrl);
    // Folds the client's reasons into two: no connection, or a plain error. The finer reason still
    // travels as text beside it. NoSpace and BadFile are not produced here.
    const auto toReason = [](const KNetworkRequestFailedResult& result) {
        return result.reason == KNetworkRequestFailedReason::NoInternet ? PackageCallbackReason::NoInternet
                                                                        : PackageCallbackReason::Error;
    };
    // A refused address is reported at once, inside this call, so onResult runs before the caller
    // has received the 0. No attempt was made, so onAttemptFailed stays silent, and the base
    // stands in for the address that could not be built.
    if (url.empty()) {
        onResult(PackageCallbackReason::Error, ReasonName(KNetworkRequestFailedReason::Undefined),
                 "not an http or https address: " + cdnBase, cdnBase);
        return 0;
    }
    // An empty retry list leaves a single attempt. An empty `checkFile` must become an empty
    // function and not a wrapper, since a wrapper would be called and would throw on the empty
    // function inside it.
    return _network->Get(
        {.url = url,
         .downloadHandlerProvider = KNetworkDownloadHandlerProviders::FileHandlerProvider(savePath),
         .onSuccess = {this,
                       [onResult](const KNetworkRequestSucceedResult& result) {
                           onResult(PackageCallbackReason::Success, {}, {}, result.url);
                       }},
         .onFailed = {this,
                      [onResult, toReason](const KNetworkRequestFailedResult& result) {
                          onResult(toReason(result), ReasonName(result.reason), result.message, result.url);
                      }},
         .timeOutSeconds = static_cast<float>(_settings->TimeoutPackage()),
         .retryDelays = isRetried ? KNetworkRequestModel::DefaultDelays() : std::vector<int>(),
         .startDelaySeconds = StartDelay(isAfterFailure),
         .maxBodyBytes = sizeBytes,
         .onFailedAttempt = {this,
                             [onAttemptFailed, toReason](const KNetworkRequestFailedResult& result) {
                                 // Reports one attempt that failed, separately from onResult,
                                 // which carries the outcome of the whole request.
                                 onAttemptFailed(toReason(result), ReasonName(result.reason), result.message,
                                                 result.url);
                             }},
         .checkAnswer = checkFile ? [checkFile](const KNetworkRequestSucceedResult&) { return checkFile(); }
                                  : std::function<std::string(const KNetworkRequestSucceedResult&)>()});
}

// Meant for the ids given by RequestCdn and RequestPackage; the id of the master configuration
// request is never handed out. The id goes to the client unchecked.
void SubControllerNetwork::ForceRunLastAttempt(uint64_t id) {
    _network->ForceRunLastAttempt(id);
}

void SubControllerNetwork::Abort(uint64_t id) {
    _network->Abort(id);
}

}  // namespace veltrix::events
