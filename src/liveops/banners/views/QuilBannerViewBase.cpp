/*
 * Carries a banner view through its life by a set of flags, each swapped before the matching hook
 * of the derived view is called, so a repeated call or an unchanged value does nothing. Data comes
 * first, through Initialize. Showing and subscribing are separate: Hide leaves the click and press
 * subscriptions as they are until Unsubscribe. Presses go from the banner button's two events to
 * the view, which plays the animations it was given.
 */
#include "liveops/banners/views/QuilBannerViewBase.h"

namespace veltrix::banners {

void QuilBannerButton::OnPointerDown(PointerEvent& event) {
    OnPointerDownAction.Raise();
    Button::OnPointerDown(event);
}

void QuilBannerButton::OnPointerUp(PointerEvent& event) {
    OnPointerUpAction.Raise();
    Button::OnPointerUp(event);
}

void QuilBannerViewBase::Initialize(std::shared_ptr<BannerData> data, PressAnimation onDown, PressAnimation onUp) {
    // The first data wins: a later call changes neither the data nor the animations.
    if (_bannerData) return;
    _bannerData = std::move(data);
    _onBannerDown = std::move(onDown);
    _onBannerUp = std::move(onUp);
    if (_bannerBackground) _bannerBackground->Init();
    OnInitialize(*_bannerData);
}

void QuilBannerViewBase::SetFocus(bool isFocus) {
    if (std::exchange(_isFocus, isFocus) != isFocus) OnFocusChanged(isFocus);
}

void QuilBannerViewBase::SetScreenActive(bool isActive) {
    if (std::exchange(_isScreenActive, isActive) != isActive) OnScreenStateChange(isActive);
}

void QuilBannerViewBase::Show() {
    if (std::exchange(_isShown, true)) return;
    if (_bannerBackground) _bannerBackground->ApplyBackground();
    OnShow();
}

void QuilBannerViewBase::Hide() {
    if (std::exchange(_isShown, false)) OnHide();
}

void QuilBannerViewBase::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    if (_button) _button->Clicked.Subscribe(this, &QuilBannerViewBase::OnClick);
    if (_bannerButton) {
        _bannerButton->OnPointerDownAction.Subscribe(this, &QuilBannerViewBase::OnPointerDownButtonAction);
        _bannerButton->OnPointerUpAction.Subscribe(this, &QuilBannerViewBase::OnPointerUpButtonAction);
    }
    OnSubscribe();
}

void QuilBannerViewBase::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    if (_button) _button->Clicked.Unsubscribe(this, &QuilBannerViewBase::OnClick);
    if (_bannerButton) {
        _bannerButton->OnPointerDownAction.UnsubscribeAll(this);
        _bannerButton->OnPointerUpAction.UnsubscribeAll(this);
    }
    OnUnsubscribe();
}

// The flag rises before the animation starts, so a second press without a release does not restart
// it, and a release with no animated press before it plays nothing.
void QuilBannerViewBase::OnPointerDownButtonAction() {
    _clicked = false;
    if (!std::exchange(_isPressAnimated, true)) _onBannerDown({this, &QuilBannerViewBase::OnAnimationCompleted});
}

void QuilBannerViewBase::OnPointerUpButtonAction() {
    if (std::exchange(_isPressAnimated, false)) _onBannerUp({});
}

}  // namespace veltrix::banners
