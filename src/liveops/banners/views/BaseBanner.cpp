/*
 * Drives a standalone banner: a subclass picks the state, and SetBannerState turns it into a show
 * or hide animation. Initialize must come before any state that animates, since it creates the
 * animation.
 */
#include "liveops/banners/views/BaseBanner.h"

namespace veltrix::banners {

void BaseBanner::Initialize(std::unique_ptr<IBannerAnimation> animation) {
    // Must precede the default animation, which is built on the root.
    if (!_rootBannerObject) _rootBannerObject = GetNode();
    _animation = animation ? std::move(animation) : std::make_unique<DefaultBannerAnimation>(*GetRoot(), _canvasGroup);
    OnInitialize();
}

void BaseBanner::Show() {
    _isShown = true;
    OnShow();
}

void BaseBanner::Hide() {
    _isShown = false;
    // Hidden before it was initialised, it has no animation to end.
    if (_animation) _animation->DoFinalize();
    if (_bannerView) SetBannerState(BaseBannerState::Hidden, false);
    _state = BaseBannerState::Hidden;
}

void BaseBanner::Subscribe() {
    if (!CanSubscribe()) return;
    _isSubscribed = true;
    OnSubscribe();
}

void BaseBanner::Unsubscribe() {
    // The flag is cleared first, so a repeated call does nothing.
    if (std::exchange(_isSubscribed, false)) OnUnsubscribe();
}

void BaseBanner::SetBannerState(BaseBannerState state, bool animated, Action done) {
    // Stored before animating, so a callback that asks for the same state again is ignored.
    if (std::exchange(_state, state) == state) return;
    switch (state) {
        case BaseBannerState::Hidden: AnimateHide(animated, std::move(done)); break;
        case BaseBannerState::Active:
        case BaseBannerState::ActiveStub: AnimateShow(animated, std::move(done)); break;
        // Loading plays no animation, so the callback is dropped uncalled.
        case BaseBannerState::Loading: break;
        default: throw std::out_of_range("state");
    }
    OnStateUpdated();
}

void BaseBanner::OnEnable() {
    if (_isShown) OnBecomeVisible();
}

void BaseBanner::OnApplicationFocus(bool focused) {
    if (focused && _isSubscribed) OnFocused();
}

}  // namespace veltrix::banners
