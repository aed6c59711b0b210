/*
 * Decides whether a pending tournament popup may appear over the owner window, and when. The
 * screen can ask through TryShowPopUp, or the tournaments can raise a request while this is
 * subscribed. A request that arrives while another window is on top is remembered, and tried again
 * each time a window closes until the owner is on top. Unsubscribing drops that wait along with
 * the handler.
 */
#include "screens/game/popups/providers/TournamentsPopUpProvider.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace veltrix::screens {
namespace {

constexpr char kLogTag[] = "[tournaments_popup_provider]";

}  // namespace

TournamentsPopUpProvider::TournamentsPopUpProvider(game_services::TournamentsScreenPopupProvider& provider,
                                                   ui::IWindowsManager& windowsManager,
                                                   ui::IWindowController& ownerWindow,
                                                   std::optional<std::vector<PopupType>> allowedTypes,
                                                   bool showEventEndedOnlyWithReward)
    : _provider(&provider),
      _windowsManager(&windowsManager),
      _ownerWindow(&ownerWindow),
      _allowedTypes(std::move(allowedTypes)),
      _showEventEndedOnlyWithReward(showEventEndedOnlyWithReward) {}

bool TournamentsPopUpProvider::TryShowPopUp() {
    if (_isDisposed || !_provider) return false;
    const std::optional<PopupType> pending = _provider->PendingPopupType();
    // The type is checked before the popup is shown, so one that this screen does not allow is
    // left untouched.
    return pending && IsAllowed(*pending) && _provider->TryShowPendingPopup();
}

void TournamentsPopUpProvider::Subscribe() {
    if (_isDisposed || !_provider || std::exchange(_isSubscribed, true)) return;
    _provider->OnRequestToShowPopup = {this, &TournamentsPopUpProvider::OnRequestToShowPopup};
}

void TournamentsPopUpProvider::Unsubscribe() {
    StopWaiting();
    if (std::exchange(_isSubscribed, false) && _provider) _provider->OnRequestToShowPopup = {};
}

void TournamentsPopUpProvider::Dispose() {
    Unsubscribe();
    _isDisposed = true;
}

bool TournamentsPopUpProvider::IsAllowed(PopupType type) const {
    // Without a list the reward condition is not checked either, so _showEventEndedOnlyWithReward
    // matters only together with a list.
    if (!_allowedTypes) return true;
    if (std::ranges::find(*_allowedTypes, type) == _allowedTypes->end()) return false;
    // With the flag set, a listed EventEnded still needs a tournament with achievements. Other
    // listed types pass straight away.
    const bool needsReward = type == PopupType::EventEnded && _showEventEndedOnlyWithReward;
    return !needsReward || _provider->CurrentTournamentHasAchievements();
}

bool TournamentsPopUpProvider::IsOwnerOnTop() const {
    return _ownerWindow && _windowsManager->GetTop() == _ownerWindow.Get();
}

void TournamentsPopUpProvider::OnRequestToShowPopup(PopupType type) {
    if (!_windowsManager) return;
    if (!IsAllowed(type)) {
        Log::Info(fmt::format("{} {} is not shown on this screen", kLogTag, EnumName(type)));
        return;
    }
    if (IsOwnerOnTop()) {
        _provider->TryShowPendingPopup();
        return;
    }
    Log::Info(fmt::format("{} {} waits for its screen to be on top", kLogTag, EnumName(type)));
    // Only the first deferred request subscribes. If a second comes during the wait, it just
    // replaces the type, so there is one subscription to end.
    if (!_deferredType) _windowsManager->WindowClosed().Subscribe(this, &TournamentsPopUpProvider::OnWindowClosed);
    _deferredType = type;
}

void TournamentsPopUpProvider::OnWindowClosed(ui::IWindowController&) {
    if (!_deferredType || !IsOwnerOnTop()) return;
    // Copied first, because StopWaiting empties _deferredType.
    const PopupType type = *_deferredType;
    StopWaiting();
    // The popup may have gone or its reward condition changed during the wait, so both are checked
    // again.
    if (_provider && _provider->PendingPopupType() && IsAllowed(type)) _provider->TryShowPendingPopup();
}

void TournamentsPopUpProvider::StopWaiting() {
    if (std::exchange(_deferredType, {}) && _windowsManager) _windowsManager->WindowClosed().UnsubscribeAll(this);
}

}  // namespace veltrix::screens
