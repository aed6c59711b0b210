/*
 * Runs the feedback window: it sends the player's text as a helpdesk ticket or closes without one.
 * Opening, sending and cancelling are reported together with the current number of wins.
 */
#include "screens/win/rate_us/windows/FeedbackWindowController.h"

#include "core/container/ContainerExceptions.h"
#include "engine/base/Strings.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/win/rate_us/RateUsConstants.h"

namespace veltrix::screens {

using platform::IQuilZendesk;
using PopupAction = RateUsAnalytics::PopupAction;

std::string FeedbackWindowController::ScreenId() const {
    return rate_us::kRateUsFeedbackWindowScreenId;
}

void FeedbackWindowController::Open(FeedbackWindowSettings settings) {
    RateUsWindowBase::Open(std::move(settings));
    RateUsAnalytics::SendFeedbackDisplayEvent(Rules().SuccessCounter());
}

void FeedbackWindowController::OnSubscribe() {
    _view->SubscribeButtons({this, &FeedbackWindowController::OnSend}, {this, &FeedbackWindowController::OnCancel});
    RateUsWindowBase::OnSubscribe();
}

void FeedbackWindowController::OnSend() {
    PlayRateUsClick();
    try {
        // Line breaks become spaces, so a text of two lines arrives as one. The added field marks
        // the ticket as rate-us feedback.
        _settings.controller->Zendesk().SendTicketWithoutUI(0, ReplaceAll(_view->Text(), "\n", " "),
                                                            {{IQuilZendesk::kRateUsFeedbackKey, "true"}});
    } catch (const core::KNotInitializedException&) {
        // Nothing was sent, so no send is counted: the window and its text stay for another try.
        return;
    }
    // Reached only when the call above did not throw, so a reported send is one that the helpdesk
    // call accepted without an exception.
    RateUsAnalytics::SendFeedbackActionEvent(Rules().SuccessCounter(), PopupAction::send);
    _manager->Back();
}

// Closes the window without a ticket; the typed text is not sent.
void FeedbackWindowController::OnCancel() {
    RateUsAnalytics::SendFeedbackActionEvent(Rules().SuccessCounter(), PopupAction::cancel);
    PlayRateUsClick();
    _manager->Back();
}

}  // namespace veltrix::screens
