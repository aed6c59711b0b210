/*
 * Shows, hides and swaps a banner with tweens held in one sequence. A new animation first
 * completes the running one, so that one's end state is in place before the next begins. Show and
 * Hide both end in Finish, animated or not, and so leave the same result.
 */
#include "liveops/banners/views/DefaultBannerAnimation.h"

namespace veltrix::banners {

DefaultBannerAnimation::DefaultBannerAnimation(Node& banner, CanvasGroup* canvasGroup)
    : _banner(banner), _canvasGroup(canvasGroup ? canvasGroup : banner.GetComponentInChildren<CanvasGroup>(true)) {}

void DefaultBannerAnimation::Show(bool animated, Action done) {
    constexpr float kStartScale = 1.3f;
    DoFinalize();
    // Read after the running sequence has ended: a Show during a Hide finds the banner inactive
    // and plays in full, while a Show during a Show finishes at once.
    if (_banner->IsActiveSelf() || !animated) return Finish(true, done);

    _banner->SetActive(true);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    Begin()
        .Append(tween::Scale(_banner, kStartScale, kAnimationShowBanner).From())
        .Join(tween::Fade(_canvasGroup, 1, kAnimationShowBanner).From(0))
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, [this, done] { Finish(true, done); }});
}

void DefaultBannerAnimation::Hide(bool animated, Action done) {
    DoFinalize();
    // Without a group there is nothing to fade, so it hides at once.
    if (!_banner->IsActiveSelf() || !animated || !_canvasGroup) return Finish(false, done);

    _canvasGroup->SetBlocksRaycasts(false);
    Begin()
        .Append(tween::Fade(_canvasGroup, 0, kAnimationHideLoadingBanner).From(1))
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, [this, done] { Finish(false, done); }});
}

void DefaultBannerAnimation::ChangeView(Node& from, Node& to, Action onActivate, Action done) {
    // Already swapped, so onActivate is not called and a running animation is left alone.
    if (to.IsActiveSelf() && !from.IsActiveSelf()) return done();
    DoFinalize();
    const auto swap = [from = Ref(&from), to = Ref(&to), onActivate] {
        from->SetActive(false);
        to->SetActive(true);
        onActivate();
    };
    // The swap comes at alpha 0, after 0.8 s of the 1.6 s.
    Begin()
        .Append(tween::Fade(_canvasGroup, 0, kAnimationHideLoadingBanner).From(1))
        .AppendCallback({this, swap})
        .Append(tween::Fade(_canvasGroup, 1, kAnimationShowBanner))
        .OnComplete(std::move(done));
}

Sequence DefaultBannerAnimation::Begin() {
    _sequence = Sequence::Create(this);
    _sequence.SetRealTime().SetLink(_banner).SetId(_banner);
    return _sequence;
}

void DefaultBannerAnimation::Finish(bool isShown, const Action& done) {
    _banner->SetActive(isShown);
    if (isShown) _banner->SetLocalScale(1);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(isShown ? 1 : 0);
        _canvasGroup->SetBlocksRaycasts(true);
    }
    // Comes last, so that the callback finds the banner in its final state.
    done();
}

}  // namespace veltrix::banners
