/*
 * Connects the provider to its popup source at most once at a time, and disconnects it again.
 */
#include "screens/game/popups/providers/EventsCorePopupProviders.h"

#include <utility>

namespace veltrix::screens {

void EventsCorePopupProviderBase::Subscribe() {
    if (!_apiUi || std::exchange(_isSubscribed, true)) return;
    _apiUi->ShowPopupRequest().Subscribe(this, &EventsCorePopupProviderBase::OnShowPopupRequest);
}

void EventsCorePopupProviderBase::Unsubscribe() {
    if (std::exchange(_isSubscribed, false) && _apiUi) _apiUi->ShowPopupRequest().UnsubscribeAll(this);
}

void EventsCorePopupProviderBase::Dispose() {
    // This needs the source, so it comes before the source is cleared. Without a source, later
    // calls to Subscribe and TryShowPopUp do nothing.
    Unsubscribe();
    _apiUi = nullptr;
    _onClosePopup = {};
}

}  // namespace veltrix::screens
