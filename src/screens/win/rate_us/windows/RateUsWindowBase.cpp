/*
 * Serves the views of the rate-us windows: text, stacking order and button listeners are handled
 * by a walk through the view's own node, so a derived view has no list of fields or buttons to
 * keep up.
 */
#include "screens/win/rate_us/windows/RateUsWindowBase.h"

#include "screens/win/rate_us/RateUsConstants.h"
#include "screens/win/rate_us/texts/RateUsLocalizedRichTextField.h"
#include "sound/PlaybackController.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {

void RateUsViewBase::SetLocalization(localization::LocalizationControllerBase& strings,
                                     localization::RichFontsControllerBase& fonts) {
    for (auto* field : GetNode()->GetComponentsInChildren<RateUsLocalizedRichTextField>(true)) {
        field->SetLocalization(strings, fonts);
    }
}

void RateUsViewBase::SetSortingOrder(int32_t order) {
    if (order != 0) kit::SetWindowSorting(*GetNode(), true, order);
}

void RateUsViewBase::OnUnsubscribe() {
    // Listeners from every source go, not just the view's own, so whoever opens the window again
    // must subscribe anew.
    for (Button* button : GetNode()->GetComponentsInChildren<Button>(true)) button->Clicked.Clear();
}

void PlayRateUsClick() {
    sound::PlaybackController::PlaySound(rate_us::kClickSoundId);
}

}  // namespace veltrix::screens
