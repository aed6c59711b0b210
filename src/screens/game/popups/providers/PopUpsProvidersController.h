#pragma once

#include <memory>
#include <vector>

#include "game_services/features/IPopUpProvider.h"

namespace veltrix::screens {

using PopUpProviderPtr = std::shared_ptr<game_services::IPopUpProvider>;

/// The providers that may put a popup over one screen, in order of precedence.
class PopUpsProvidersController {
public:
    /// Null entries, from features that supply none, are left out.
    explicit PopUpsProvidersController(std::vector<PopUpProviderPtr> providers);

    /// Stops at the first provider that shows one.
    bool TryShowPopUp();
    void Subscribe();
    void Unsubscribe();
    void Dispose();

private:
    std::vector<PopUpProviderPtr> _providers;
    bool _isSubscribed = false;
};

}  // namespace veltrix::screens
