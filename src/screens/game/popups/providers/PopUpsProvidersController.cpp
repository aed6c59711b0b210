/*
 * Treats several popup providers as one, asking them in list order and passing subscription and
 * disposal on to each.
 */
#include "screens/game/popups/providers/PopUpsProvidersController.h"

#include <algorithm>
#include <utility>

namespace veltrix::screens {

PopUpsProvidersController::PopUpsProvidersController(std::vector<PopUpProviderPtr> providers)
    : _providers(std::move(providers)) {
    // With the nulls removed here, the loops below can call each provider unchecked.
    std::erase(_providers, nullptr);
}

bool PopUpsProvidersController::TryShowPopUp() {
    // A copy, because a popup may end the screen, and this with it.
    const std::vector<PopUpProviderPtr> providers = _providers;
    // If the second of three providers shows a popup, the third is not asked. The copied shared
    // pointers keep the providers alive until the search ends.
    return std::ranges::any_of(providers, [](const PopUpProviderPtr& provider) { return provider->TryShowPopUp(); });
}

void PopUpsProvidersController::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    for (const PopUpProviderPtr& provider : _providers) provider->Subscribe();
}

void PopUpsProvidersController::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    for (const PopUpProviderPtr& provider : _providers) provider->Unsubscribe();
}

void PopUpsProvidersController::Dispose() {
    Unsubscribe();
    // The list is emptied before the loop, so a second call finds nothing to dispose of.
    for (const PopUpProviderPtr& provider : std::exchange(_providers, {})) provider->Dispose();
}

}  // namespace veltrix::screens
