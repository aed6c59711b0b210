/*
 * Builds the plain rate question and carries out its answer. The controller gives its two handlers
 * to the view, which puts them on the buttons; both handlers report the answer, go back through
 * the window manager and play the click. The view listens for theme changes from ShowLogic to
 * HideLogic, because the pressed tint and the shadow are set by hand in OnThemeChanged.
 */
#include "screens/win/rate_us/windows/RateUsWindowController.h"

#include "screens/win/rate_us/RateUsConstants.h"
#include "screens/win/rate_us/windows/RateUsElements.h"
#include "themes/ThemeManager.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::screens {

using namespace rate_us;
using enum RateThemeColorsKey;

ui::Element RateUsWindowView::Template() {
    return ui::View<RateUsWindowView>(&RateUsWindowView::Compose);
}

ui::Element RateUsWindowView::Compose() {
    const ui::Element stars =
        ui::Row({.spacing = 2}, ui::Picture(kStarPicture).Size(52).Rotation(14), ui::Picture(kStarPicture).Size(80),
                ui::Picture(kStarPicture).Size(52).Rotation(-14));
    const ui::Element yes = PillButton("rate_us_yes", image_button_yes, text_yes).Name("Yes").Into(_yesButton);
    const ui::Element no = PillButton("rate_us_no", image_button_no, text_no).Name("No").Into(_noButton);
    return kit::PopupFrame({.title = Title("rate_us_title", text_title),
                            .look = CardLook(image_background),
                            .dimmer = Dimmer(image_blackout)},
                           stars, Description("rate_us_description", text_description),
                           ui::Column({.spacing = 10, .padding = {0, 8, 0, 0}}, yes, no));
}

void RateUsWindowView::SubscribeButtons(Action onYes, Action onNo) {
    _yesButton->Clicked.Subscribe(std::move(onYes));
    _noButton->Clicked.Subscribe(std::move(onNo));
}

void RateUsWindowView::ShowLogic(Action onComplete) {
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &RateUsWindowView::OnThemeChanged);
    // Run once by hand, so the colours fit the current theme without waiting for a change.
    OnThemeChanged();
    RateUsViewBase::ShowLogic(std::move(onComplete));
}

void RateUsWindowView::HideLogic(Action onComplete) {
    // Pairs with the subscription in ShowLogic, which would otherwise be added again at the next
    // show.
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
    RateUsViewBase::HideLogic(std::move(onComplete));
}

void RateUsWindowView::OnThemeChanged() {
    // Works on a copy of the whole set, so the colours of the other states are written back as
    // they were.
    StateColors colors = _noButton->Colors();
    colors.pressed = themes::ColorOf(image_button_no_pressed);
    _noButton->SetColors(colors);
    _noButton->SetTransition(ControlTransition::ColorTint);

    _yesButton->GetNode()->GetComponent<RoundedImage>()->SetShadow(
        {.color = themes::ColorOf(image_button_yes_shadow), .blur = 9, .offset = {0, -3}});
}

std::string RateUsWindowController::ScreenId() const {
    return kRateUsWindowScreenId;
}

void RateUsWindowController::OnSubscribe() {
    _view->SubscribeButtons({this, &RateUsWindowController::OnYes}, {this, &RateUsWindowController::OnNo});
    // The base installs the empty escape handler; without this call escape would not be held back.
    RateUsWindowBase::OnSubscribe();
}

void RateUsWindowController::OnYes() {
    _settings.controller->RateUsProvider().OpenAppInPlayStore();
    // Marked on the tap itself: nothing here waits for the store page or learns whether a rating
    // was left.
    Rules().SetAsRated();
    SendAction(RateUsAnalytics::Type::custom, RateUsAnalytics::PopupAction::yes);
    _manager->Back();
    PlayRateUsClick();
}

void RateUsWindowController::OnNo() {
    // Unlike OnYes, this leaves the rating rules alone and only reports the answer.
    SendAction(RateUsAnalytics::Type::custom, RateUsAnalytics::PopupAction::no);
    _manager->Back();
    PlayRateUsClick();
}

}  // namespace veltrix::screens
