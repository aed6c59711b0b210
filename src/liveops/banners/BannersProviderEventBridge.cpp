#include <algorithm>

#include "liveops/banners/IBannersProvider.h"

namespace veltrix::banners {

namespace {

/// Stands on the provider's event of `Raised` for a handler of `Wanted`. An object, so that its subscription can be
/// found again and dies with it.
template <class Wanted, class Raised, Wanted (*kConvert)(const Raised&)>
struct HideWrapper final : Object {
    explicit HideWrapper(Callback<Wanted> handler) : handler(std::move(handler)) {}
    void Forward(Raised id) { handler(kConvert(id)); }
    Callback<Raised> Subscription() { return {this, &HideWrapper::Forward}; }

    Callback<Wanted> handler;
};

using LegacyWrapper = HideWrapper<QuilBannerId, core::QuilId, &BannersProviderEventBridge::ToLegacy>;
using ActualWrapper = HideWrapper<core::QuilId, QuilBannerId, &BannersProviderEventBridge::ToActual>;

template <class Dict, class Handler>
auto Find(Dict& dict, const Handler& handler) {
    return std::find_if(dict.begin(), dict.end(), [&](const auto& each) { return each->handler == handler; });
}

/// Keeps one wrapper a handler. The one it replaces is unsubscribed too: left on the event it could never be removed,
/// and its handler would go on hearing hides after its removal.
template <class Wrapper, class Handler, class Unsubscribe>
Wrapper& Put(std::vector<std::unique_ptr<Wrapper>>& dict, Handler handler, Unsubscribe unsubscribe) {
    auto wrapper = std::make_unique<Wrapper>(std::move(handler));
    if (const auto found = Find(dict, wrapper->handler); found != dict.end()) {
        unsubscribe((*found)->Subscription());
        *found = std::move(wrapper);
        return **found;
    }
    return *dict.emplace_back(std::move(wrapper));
}

/// Nothing without a table or a wrapper for the handler.
template <class Wrapper, class Handler, class Unsubscribe>
void Take(std::vector<std::unique_ptr<Wrapper>>* dict, const Handler& handler, Unsubscribe unsubscribe) {
    if (!dict) return;
    const auto found = Find(*dict, handler);
    if (found == dict->end()) return;
    unsubscribe((*found)->Subscription());
    dict->erase(found);
}

template <class Wrapper, class Handler>
bool Holds(const std::vector<std::unique_ptr<Wrapper>>* dict, const Handler& handler) {
    return dict && Find(*dict, handler) != dict->end();
}

}  // namespace

struct BannersProviderEventBridge::Maps {
    /// Set while a wrapper is being subscribed to the other event.
    bool isBridging = false;
    /// Handlers of the older form, each wrapped onto the newer event.
    std::vector<std::unique_ptr<LegacyWrapper>> legacyToActualDict;
    /// Handlers of the newer form, each wrapped onto the older event.
    std::vector<std::unique_ptr<ActualWrapper>> actualToLegacyDict;
};

IBannersProvider::IBannersProvider() = default;
IBannersProvider::~IBannersProvider() = default;

BannersProviderEventBridge::Maps& BannersProviderEventBridge::CreateMaps(IBannersProvider& provider) {
    if (!provider._bridgeMaps) provider._bridgeMaps = std::make_unique<Maps>();
    return *provider._bridgeMaps;
}

// A provider that raises neither event itself would send each wrapper back here for the other event, without end, and
// overflow the stack: a wrapper that comes back while one is being subscribed is dropped, and hears nothing.
void BannersProviderEventBridge::AddLegacyToActual(IBannersProvider& provider, HideHandler handler) {
    Maps& maps = CreateMaps(provider);
    if (!handler || maps.isBridging) return;
    LegacyWrapper& wrapper = Put(maps.legacyToActualDict, std::move(handler),
                                 [&](const HideByIdHandler& old) { provider.UnsubscribeHideByIdRequest(old); });
    maps.isBridging = true;
    provider.SubscribeHideByIdRequest(wrapper.Subscription());
    maps.isBridging = false;
}

void BannersProviderEventBridge::AddActualToLegacy(IBannersProvider& provider, HideByIdHandler handler) {
    Maps& maps = CreateMaps(provider);
    if (!handler || maps.isBridging) return;
    ActualWrapper& wrapper = Put(maps.actualToLegacyDict, std::move(handler),
                                 [&](const HideHandler& old) { provider.UnsubscribeHideRequest(old); });
    maps.isBridging = true;
    provider.SubscribeHideRequest(wrapper.Subscription());
    maps.isBridging = false;
}

void BannersProviderEventBridge::RemoveLegacyFromActual(IBannersProvider& provider, const HideHandler& handler) {
    Take(provider._bridgeMaps ? &provider._bridgeMaps->legacyToActualDict : nullptr, handler,
         [&](const HideByIdHandler& wrapper) { provider.UnsubscribeHideByIdRequest(wrapper); });
}

void BannersProviderEventBridge::RemoveActualFromLegacy(IBannersProvider& provider, const HideByIdHandler& handler) {
    Take(provider._bridgeMaps ? &provider._bridgeMaps->actualToLegacyDict : nullptr, handler,
         [&](const HideHandler& wrapper) { provider.UnsubscribeHideRequest(wrapper); });
}

bool BannersProviderEventBridge::HasLegacyToActual(const IBannersProvider& provider, const HideHandler& handler) {
    return Holds(provider._bridgeMaps ? &provider._bridgeMaps->legacyToActualDict : nullptr, handler);
}

bool BannersProviderEventBridge::HasActualToLegacy(const IBannersProvider& provider, const HideByIdHandler& handler) {
    return Holds(provider._bridgeMaps ? &provider._bridgeMaps->actualToLegacyDict : nullptr, handler);
}

}  // namespace veltrix::banners
