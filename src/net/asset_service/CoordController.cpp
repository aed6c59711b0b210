/*
 * Gets the CDN list that downloads depend on, first from the cache and then from the service,
 * asking again after a growing delay until a list with addresses comes. `_isRequesting` is set
 * just before a request is sent and cleared by success or by `CoolDown`, so two are not in flight
 * at once. Failed and offline attempts both end in `CoolDown`, whose timer leads back to
 * `RequestCoordUntilGot`.
 */
#include "net/asset_service/CoordController.h"

#include <limits>

#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "net/asset_service/cache/CacheController.h"

namespace veltrix::net {

namespace {

constexpr const char* kCoordApi = "coord";
/// Every download waits for this request, so it passes all others.
constexpr int kPriority = std::numeric_limits<int32_t>::max();

}  // namespace

CoordController::CoordController(const AssetServiceLink& link, CacheController& cache) : _link(link), _cache(cache) {
    KGASLog::Write(KGASLog::CoordController::Initializing);
    LoadCachedCdns();
    RequestCoordUntilGot();
}

void CoordController::RequestCoordUntilGot() {
    if (_isRequesting) return KGASLog::Write(KGASLog::CoordController::MultipleCoordRequest);
    // A call during a cool-down would otherwise leave the old timer running, and it would ask once
    // more on its own.
    _cooldown.Stop();
    if (!_link.network->HasInternet()) {
        KGASLog::Write(KGASLog::CoordController::CoordRequestFailedInternet);
        return CoolDown();
    }

    KNetworkRequestModel model = _link.SingleAttempt(_link.settings.link + kCoordApi, kPriority);
    model.headers = RequestsHeaders::CreateForCoord(*_link.headersProvider);
    model.onSuccess = {this, &CoordController::OnAnswer};
    model.onFailed = {this, [this](const KNetworkRequestFailedResult& result) {
                          KGASLog::Write(KGASLog::CoordController::CoordRequestFailed,
                                         [&] { return result.responseCode; });
                          CoolDown();
                      }};
    _isRequesting = true;
    _link.network->Get(std::move(model));
}

void CoordController::ResetRequestCoordCooldown() {
    _requestCoordCooldownIndex = 0;
    RequestCoordUntilGot();
}

void CoordController::RefreshCDNs() {
    // If a request is already in flight, no second one is sent, and its answer fills the emptied
    // list.
    _cdns.clear();
    ResetRequestCoordCooldown();
}

void CoordController::LoadCachedCdns() {
    const std::optional<Bytes> bytes = _cache.GetCoordsContent();
    if (!bytes) return;
    std::string error;
    if (const auto list = KGASFacade::TryDeserialize<CoordContentResponseModelV2>(*bytes, &error)) {
        _cdns = list->cdns;
        KGASLog::Write(KGASLog::CoordController::CdnFromCache, [&] { return _cdns.size(); });
    } else {
        KGASLog::Write(KGASLog::CoordController::ClearCachedCoordsInvalidJson, [&] { return error; });
        KgasAnalytics::Report(KgasAnalytics::Reason::parse_error, kCoordApi, error);
        _cache.ClearCoordsContent();
    }
}

void CoordController::OnAnswer(const KNetworkRequestSucceedResult& result) {
    try {
        const auto answer = KGASFacade::TryDeserialize<CoordResponseModelV2>(result.downloadHandler->Data());
        // An answer with an empty list also replaces the current one, so `HasCDNs` then stays
        // false until a later answer brings addresses.
        if (answer) _cdns = answer->content.cdns;
        if (!answer || !HasCDNs()) {
            KGASLog::Write(KGASLog::CoordController::CdnUpdateFail);
            return CoolDown();
        }

        // Cleared before the event, so that a subscriber may ask for a new list from its handler.
        _isRequesting = false;
        _cache.CacheCoord(answer->content);
        KGASLog::Write(KGASLog::CoordController::CdnUpdateSuccess, [&] { return _cdns.size(); });
        OnCDNsUpdated.Raise();
    } catch (const std::exception& error) {
        // Whatever broke on the way, the list is asked for again after the next cool-down.
        KgasAnalytics::Report(KgasAnalytics::Reason::parse_error, result.url, error.what());
        CoolDown();
    }
}

void CoordController::CoolDown() {
    _isRequesting = false;
    const std::vector<int>& delays = _link.settings.requestDelays;
    // With delays {30, 60, 120, 240, 300} the first failure waits 30 seconds and the fifth 300;
    // the sixth has index 5, which is capped to 4, so it waits 300 again.
    const int delay = delays.at(std::min(_requestCoordCooldownIndex++, delays.size() - 1));
    _cooldown = _link.CallAfter(delay, {this, &CoordController::RequestCoordUntilGot});
}

}  // namespace veltrix::net
