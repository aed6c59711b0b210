/*
 * Collects widgets from the registered providers into one sorted list and forwards their
 * termination requests, until Unload lets go of them all.
 */
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"

#include <algorithm>

namespace veltrix::game_services {

void WinScreenWidgetsProvidersRegistry::Register(std::shared_ptr<IWidgetsProvider> provider) {
    // After Unload nothing would dispose of a new provider, so it is refused.
    if (!provider || _isUnloaded || std::ranges::count(_providers, provider) > 0) return;
    provider->TerminationRequest.Subscribe(this, &WinScreenWidgetsProvidersRegistry::OnTerminationRequest);
    _providers.push_back(std::move(provider));
}

std::vector<WidgetData> WinScreenWidgetsProvidersRegistry::GetWinScreenWidgetsList(game_data::GameMode mode) const {
    std::vector<WidgetData> list;
    for (const auto& provider : _providers) {
        std::ranges::move(provider->GetWidgetsData(mode), std::back_inserter(list));
    }
    // The sort is not stable: widgets of equal priority may come out in any order.
    std::ranges::sort(list, {}, &WidgetData::priority);
    return list;
}

void WinScreenWidgetsProvidersRegistry::Unload() {
    _isUnloaded = true;
    for (const auto& provider : std::exchange(_providers, {})) {
        // Unsubscribed first, so a request raised during Dispose is not forwarded.
        provider->TerminationRequest.UnsubscribeAll(this);
        provider->Dispose();
    }
}

}  // namespace veltrix::game_services
