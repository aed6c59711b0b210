#pragma once

#include <optional>
#include <vector>

#include "game_services/features/IPopUpProvider.h"
#include "game_services/features/TournamentsScreenPopupProvider.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::screens {

/// Lets the tournaments put their popups over a screen, while nothing else covers it.
class TournamentsPopUpProvider final : public Object, public game_services::IPopUpProvider {
public:
    using PopupType = tournaments::TournamentsRequestedPopupType;

    /// Without `allowedTypes`, all are allowed.
    TournamentsPopUpProvider(game_services::TournamentsScreenPopupProvider& provider,
                             ui::IWindowsManager& windowsManager, ui::IWindowController& ownerWindow,
                             std::optional<std::vector<PopupType>> allowedTypes = {},
                             bool showEventEndedOnlyWithReward = false);

    bool TryShowPopUp() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Dispose() override;

private:
    bool IsAllowed(PopupType type) const;
    bool IsOwnerOnTop() const;
    void OnRequestToShowPopup(PopupType type);
    void OnWindowClosed(ui::IWindowController&);
    void StopWaiting();

    Ref<game_services::TournamentsScreenPopupProvider> _provider;
    Ref<ui::IWindowsManager> _windowsManager;
    Ref<ui::IWindowController> _ownerWindow;
    std::optional<std::vector<PopupType>> _allowedTypes;
    bool _showEventEndedOnlyWithReward;
    /// Set while waiting for the owner to be on top again.
    std::optional<PopupType> _deferredType;
    bool _isSubscribed = false;
    bool _isDisposed = false;
};

}  // namespace veltrix::screens
