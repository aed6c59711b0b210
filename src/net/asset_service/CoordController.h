#pragma once

#include "engine/scene/Routine.h"
#include "net/asset_service/AssetServiceLink.h"

namespace veltrix::net {

class CacheController;

/// Keeps the list of CDNs: the cached one at first, and a fresh one that it asks for until it gets it.
class CoordController final : public Object {
public:
    CoordController(const AssetServiceLink& link, CacheController& cache);

    const std::vector<std::string>& CDNs() const { return _cdns; }
    bool HasCDNs() const { return !_cdns.empty(); }

    /// Asks at once, cutting a cool-down short, unless a request is in flight.
    void RequestCoordUntilGot();
    /// The same, and the cool-downs start again from the shortest.
    void ResetRequestCoordCooldown();
    /// The same, and the current list is dropped.
    void RefreshCDNs();

    /// A fresh list that is not empty has come.
    Event<> OnCDNsUpdated;

private:
    void LoadCachedCdns();
    void OnAnswer(const KNetworkRequestSucceedResult& result);
    void CoolDown();

    const AssetServiceLink& _link;
    CacheController& _cache;
    std::vector<std::string> _cdns;
    bool _isRequesting = false;
    size_t _requestCoordCooldownIndex = 0;
    RoutineHandle _cooldown;
};

}  // namespace veltrix::net
