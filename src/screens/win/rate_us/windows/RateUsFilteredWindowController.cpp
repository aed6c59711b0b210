/*
 * Answers the three ways out of the window: yes, no and close. Each plays the click, sends its
 * analytics action and goes back; yes also starts the rating dialog, and no may lead on to
 * support, as the settings' mode says. The view gets its localization callback in OnInit(), which
 * must come before the layout in OnShow().
 */
#include "screens/win/rate_us/windows/RateUsFilteredWindowController.h"

#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/win/rate_us/RateUsConstants.h"

namespace veltrix::screens {

using platform::IQuilZendesk;
using PopupAction = RateUsAnalytics::PopupAction;

constexpr auto kType = RateUsAnalytics::Type::filtred;

std::string RateUsFilteredWindowController::ScreenId() const {
    return rate_us::kRateUsFilteredWindowScreenId;
}

void RateUsFilteredWindowController::OnInit() {
    RateUsWindowBase::OnInit();
    // The texts are measured for the layout, so they take the facade's current words first.
    _view->SetUpdateLocalization({this, [this] {
                                      RateUsLocalizationFacade& texts = *_settings.localizationFacade;
                                      _view->SetLocalization(texts.CurrentController(), texts.CurrentFontsController());
                                  }});
}

void RateUsFilteredWindowController::OnShow(bool playAnimation, Action onComplete) {
    RateUsWindowBase::OnShow(playAnimation, std::move(onComplete));
    // The view skips its layout as long as it has no localization callback, so this call makes
    // sure of one once the window is shown.
    _view->UpdateLayout();
}

void RateUsFilteredWindowController::OnSubscribe() {
    _view->SubscribeButtons({this, &RateUsFilteredWindowController::OnYes},
                            {this, &RateUsFilteredWindowController::OnNo},
                            {this, &RateUsFilteredWindowController::OnClose});
    RateUsWindowBase::OnSubscribe();
}

// The player counts as rated from the tap on, whatever is then done in the dialog. The dialog is
// asked for with a delay, and the window goes back meanwhile.
void RateUsFilteredWindowController::OnYes() {
    PlayRateUsClick();
    SendAction(kType, PopupAction::stars5);
    Rules().SetAsRated();
    _settings.controller->RateUsProvider().ShowRateDialog(RateUsController::kShowRateDelayMs);
    _manager->Back();
}

void RateUsFilteredWindowController::OnNo() {
    PlayRateUsClick();
    SendAction(kType, PopupAction::stars1, "feedback");
    // Goes back before the next window opens; afterwards, the call would concern the feedback
    // window instead of this one. A mode other than the two below ends here.
    _manager->Back();

    RateUsController& rateUs = *_settings.controller;
    if (_settings.noButtonMode == RateUsNoButtonMode::OpenFeedbackPopup) {
        rateUs.OpenFeedbackWindow();
    } else if (_settings.noButtonMode == RateUsNoButtonMode::OpenZendesk) {
        rateUs.Zendesk().StartNewRequestWithAdditionalKeys(0, {{IQuilZendesk::kRateUsFeedbackKey, "true"}});
    }
}

void RateUsFilteredWindowController::OnClose() {
    PlayRateUsClick();
    SendAction(kType, PopupAction::close);
    _manager->Back();
}

}  // namespace veltrix::screens
