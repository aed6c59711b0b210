/*
 * Builds and runs the button that declines the offer, in two shapes that share one class: a
 * captioned button and a cross. `Show` stores the inputs, and its `isCross` decides whether a
 * caption is written and whether a tap also calls the second callback. It has to run before the
 * first tap, since `OnClick` uses the manager that it stores.
 */
#include "screens/store/rewarded/buttons/RewardedCancelButton.h"

#include "screens/store/rewarded/RewardedKeys.h"
#include "screens/store/rewarded/popup/RewardedPopupLook.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

namespace {

using enum RewardedThemeColorsKey;

/// Blends into the card until it is pressed.
ui::Element Quiet(ui::Element button, RewardedThemeColorsKey ink) {
    // Each call makes its own style, so the two templates can differ in ink without touching each
    // other. The background equals the card's in the normal and disabled states, and only a press
    // changes it.
    const auto style = std::make_shared<kit::QuilButtonStyle>();
    style->useNormalColorsWithAlpha = false;
    style->normalColors = {rw_popup_bg, ink};
    style->pressedColors = {rw_btn_cancel_highlighted, ink};
    style->disabledColors = {rw_popup_bg, rw_callout_disabled};
    return button.Set<kit::QuilAnimatedButton>([style](kit::QuilAnimatedButton& control) {
        control.styleSettings = style;
        control.overrideStyle = true;
    });
}

}  // namespace

ui::Element RewardedCancelButton::Template() {
    return ui::View<RewardedCancelButton>([](RewardedCancelButton& self) {
        return Quiet(kit::Button("", kit::Secondary), rw_description)
            .Height(RewardedPopupLook::kButtonSize)
            .Into(self._button);
    });
}

ui::Element RewardedCancelButton::CrossTemplate() {
    return ui::View<RewardedCancelButton>(
        [](RewardedCancelButton& self) { return Quiet(kit::CloseButton(), rw_btn_bottom_cancel).Into(self._button); });
}

void RewardedCancelButton::Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager, bool isCross) {
    _isNoAd = isNoAd;
    _rewardedItem = item;
    _rewardedManager = manager;
    _isCross = isCross;
    ConfigureText();
    OnShow();
}

void RewardedCancelButton::ConfigureText() {
    // The cross carries no caption, so `isCross` has to match the template that the button was
    // built from.
    if (_isCross) return;
    if (_isNoAd) return localization::ShowLocalized(_button->Text(), RewardedLocalizationKeys::noads_cancel_button);
    localization::ShowLocalized(_button->Text(), _rewardedItem.buttonCancelKey);
}

void RewardedCancelButton::Subscribe(Action onClick, Action onCrossClick) {
    _clickCallback = std::move(onClick);
    _clickCrossCallback = std::move(onCrossClick);
    _button->Clicked.Subscribe(this, &RewardedCancelButton::OnClick);
}

void RewardedCancelButton::Unsubscribe() {
    _clickCallback = nullptr;
    _button->Clicked.Unsubscribe(this, &RewardedCancelButton::OnClick);
}

// The sound and the analytics go out before the callbacks. A cross reports twice: first the
// ordinary decline, then the cross click.
void RewardedCancelButton::OnClick() {
    _rewardedManager->InvokeSoundRequested(RewardedManager::SoundPlacement::click);
    _rewardedManager->SendAnalyticsPopupAction(RewardedManager::AnalyticsAction::close);
    _clickCallback();
    if (_isCross) _clickCrossCallback();
}

}  // namespace veltrix::screens
