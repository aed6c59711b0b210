// How the animator's banners enter, leave and answer a press.
#include "core/screen/ScreenUtils.h"
#include "liveops/banners/carousel/BannerAnimator.h"

namespace veltrix::banners {

namespace {

/// One step begins this long before the last has ended.
constexpr float kOverlap = 0.1f;

}  // namespace

void BannerAnimator::BannerPointerDownAnimation(QuilBannerHolder& holder, Action done) {
    AnimatePress(holder, true, std::move(done));
}

void BannerAnimator::BannerPointerUpAnimation(QuilBannerHolder& holder, Action done) {
    AnimatePress(holder, false, std::move(done));
}

// Each banner is placed and begun, then the row is laid out and scrolled, and only then is
// completion reported, so no onComplete runs while a later banner of the batch is still unplaced.
void BannerAnimator::ShowBatchNonAnimated(const std::vector<AnimationRequest>& requests) {
    for (const AnimationRequest& request : requests) {
        PlaceAtOnce(*request.target);
        BeginShow(request);
    }
    UpdateBannersPositions();
    ScrollToStart();
    _carousel.scroll->UpdateSnapIndex();
    for (const AnimationRequest& request : requests) CompleteShow(request);
}

void BannerAnimator::ShowBatchAnimated(const std::vector<AnimationRequest>& requests) {
    for (const AnimationRequest& request : requests) _carousel.registry->Add(*request.target);
    ScrollToStart();
    // Runs before the newcomers are marked Showing, because the move pass takes up managed banners
    // in that state; AnimateUpScaleShow sets the newcomers straight into place instead.
    AnimateMoveToDesiredPositions(_settings.moveCurve, 0);
    for (const AnimationRequest& request : requests) {
        request.target->GetNode()->SetSize(_carousel.markup->BannerSize());
        request.target->currentState = BannerViewState::Showing;
        AnimateUpScaleShow(request, 0, false);
    }
}

// The row is laid out before the newcomer is registered, so the others start their moves from
// settled places. The width follows the registration, as scroll targets are worked out from the
// content's width.
void BannerAnimator::ProcessShowRequest(const AnimationRequest& request) {
    QuilBannerHolder& holder = *request.target;
    UpdateBannersPositions();
    holder.GetNode()->SetSize(_carousel.markup->BannerSize());
    holder.currentState = BannerViewState::Showing;
    _carousel.registry->Add(holder);
    _carousel.scroll->UpdateWidth();

    const bool isSecondOnPhone =
        _carousel.registry->ActiveBannersCount() == 2 && holder.index == 1 && !core::ScreenUtils::IsTablet();
    isSecondOnPhone ? ShowSlideFromRight(request) : ShowUpScale(request);
}

// Only ever the second of two, so there is nothing to scroll past first.
void BannerAnimator::ShowSlideFromRight(const AnimationRequest& request) {
    QuilBannerHolder& holder = *request.target;
    AnimateMoveToDesiredPositions(_settings.moveSlideCurve, 0);
    Manage(holder);
    holder.animations.ForceKill(false);
    // With a slideAnimationPositionOffset of 200 and a resting place at x 480, the banner starts
    // at 680 and slides back to 480 while it fades in.
    holder.GetNode()->SetAnchoredPosition(GetDesiredPosition(holder) + Vec2(_settings.slideAnimationPositionOffset, 0));

    // The request is captured by value, since the sequence calls back after this method has
    // returned, when the caller's request may be gone.
    const auto begin = [this, request] {
        if (_settings.forceScrollOnShow) _carousel.scroll->SnapRightTo(request.target->index);
        BeginShow(request);
    };
    holder.animations.Move(
        _animationsCreator.GetMoveSequence({.target = holder,
                                            .duration = _settings.moveDuration,
                                            .onStart = {this, begin},
                                            .onComplete = {this, [request] { CompleteShow(request); }},
                                            .curve = _settings.moveSlideCurve,
                                            .value = GetDesiredPosition(holder)}),
        true);
    holder.animations.Animate(
        _animationsCreator.GetFadeInSequence(
            {.target = holder, .duration = _settings.moveDuration, .curve = _settings.moveCurve, .value = 1}),
        true);
}

// Runs three stages: scroll, part the row, grow the newcomer. With a scroll of 0.6 and a
// moveDuration of 0.5, the row moves from 0.6 to 1.1 and the growth starts at 1.0, kOverlap before
// the move ends. A lone banner has no neighbours to wait for.
void BannerAnimator::ShowUpScale(const AnimationRequest& request) {
    const float scrollTime = ScrollToNewcomer(request.target->index);
    AnimateMoveToDesiredPositions(_settings.moveCurve, scrollTime);
    request.target->animations.ForceKill(false);
    const bool isAlone = _carousel.registry->ActiveBannersCount() == 1;
    AnimateUpScaleShow(request, scrollTime + (isAlone ? 0 : _settings.moveDuration - kOverlap), true);
}

// Answers how long the scroll takes.
float BannerAnimator::ScrollToNewcomer(int index) {
    const LayoutApiMarkup& markup = *_carousel.markup;
    BannersScrollController& scroll = *_carousel.scroll;
    const int count = markup.ActiveBannersCount();
    const bool isInTheMiddle = index > 0 && index < count - 1;

    // The neighbours part to both sides; shifting them and the scroll alike hides the first half of that.
    float offset = 0;
    if (isInTheMiddle && count > markup.MaxBannersOnScreen()) {
        // Half the step from one banner to the next. With banners 300 wide and a spacing of 20 it
        // is 160: the content goes 160 left and the banners 160 right, so at scale 1 the picture
        // stands still. Left neighbours then move 160 back, right ones 160 further on.
        offset = (markup.BannerSize().x + markup.Spacing()) / 2;
        scroll.ShiftScrollDragSafe(-offset);
        for (QuilBannerHolder* holder : _managedBanners) {
            holder->GetNode()->SetAnchoredPosition(holder->GetNode()->AnchoredPosition() + Vec2(offset, 0));
        }
    }

    if (count < 2 || !_settings.forceScrollOnShow) return 0;
    if (isInTheMiddle) {
        // With the offset added this is the newcomer's centre: for a left corner at 640, 640 - 10
        // + 160 = 790, which is 640 plus half of 300.
        scroll.FocusOnPosition(_carousel.positions->GetLeftCornerPosition(index) - markup.Spacing() / 2 + offset);
    } else {
        index == 0 ? scroll.SnapLeftTo(0) : scroll.SnapRightTo(index);
    }
    return scroll.ScrollDuration();
}

// The banner leaves the registry at once, so the others' places are worked out without it, and is
// marked Hiding so that the move pass leaves it where it shrinks. It stays managed until the end:
// Release comes last, after onComplete.
void BannerAnimator::HideDownScaled(const AnimationRequest& request) {
    QuilBannerHolder& holder = *request.target;
    holder.currentState = BannerViewState::Hiding;
    _carousel.registry->Remove(holder);
    holder.GetNode()->SetActive(true);
    holder.Group()->SetBlocksRaycasts(false);
    Manage(holder);

    const auto complete = [this, request] {
        // The carousel's scroll may have gone while the banner shrank.
        if (_carousel.scroll) {
            // The width comes first, as the snap after it computes its target from the content's
            // width.
            _carousel.scroll->UpdateWidth();
            SafeSnapCall();
        }
        request.target->currentState = BannerViewState::Hidden;
        request.target->GetNode()->SetActive(false);
        request.onComplete();
        Release(*request.target);
    };
    const Sequence hide = _animationsCreator.ScaleAndFadeSequence({.target = holder,
                                                                   .duration = _settings.scaleAnimationDuration,
                                                                   .onStart = request.onStart,
                                                                   .onComplete = {this, complete},
                                                                   .curve = _settings.scaleCurve,
                                                                   .value = {_settings.downscaledStateSize, 0}});
    holder.animations.Animate(hide, true);
    if (_carousel.registry->ActiveBannersCount() == 0) return;

    // The hide lasts until the gap has closed and the scroll has settled.
    const float closingTime = _settings.scaleAnimationDuration - kOverlap;
    AnimateMoveToDesiredPositions(_settings.moveCurve, closingTime);
    // The interval follows the shrink. With a shrink of 0.4 and a moveDuration of 0.5, the row
    // moves from 0.3 to 0.8, which is 0.4 + (0.5 - 0.1). A scroll of 0.6 is the longer of the two
    // and stretches the hide to 1.0.
    hide.InsertCallback(closingTime, {this, &BannerAnimator::SafeSnapCall})
        .AppendInterval(std::max(_settings.moveDuration - kOverlap, _carousel.scroll->ScrollDuration()));
}

// The newcomer is set at its final place, scaled down, and grows there to full size and opacity.
// Activation, input and the request's onStart are left to the sequence's start.
void BannerAnimator::AnimateUpScaleShow(const AnimationRequest& request, float delay, bool snapAfter) {
    QuilBannerHolder& holder = *request.target;
    Manage(holder);
    SetInDesiredPosition(holder);
    holder.GetNode()->SetLocalScale(_settings.downscaledStateSize);

    const auto complete = [this, request, snapAfter] {
        CompleteShow(request);
        // The batch passes false, so its banners do not each ask for a snap as they finish.
        if (snapAfter) SafeSnapCall();
    };
    holder.animations.Animate(
        _animationsCreator.ScaleAndFadeSequence({.target = holder,
                                                 .duration = _settings.scaleAnimationDuration,
                                                 .onStart = {this, [request] { BeginShow(request); }},
                                                 .onComplete = {this, complete},
                                                 .curve = _settings.scaleCurve,
                                                 .delay = delay,
                                                 .value = {1, 1}}),
        true);
}

void BannerAnimator::AnimateMoveToDesiredPositions(const Easing& curve, float delay) {
    for (QuilBannerHolder* holder : BannerHolders(_managedBanners)) {
        const BannerViewState state = holder->currentState;
        // Banners in other states, such as Hiding, keep their place.
        if (state != BannerViewState::Showing && state != BannerViewState::Shown) continue;
        holder->animations.Move(_animationsCreator.GetMoveSequence({.target = holder,
                                                                    .duration = _settings.moveDuration,
                                                                    .curve = curve,
                                                                    .delay = delay,
                                                                    .value = GetDesiredPosition(*holder)}),
                                true);
    }
}

void BannerAnimator::AnimatePress(QuilBannerHolder& holder, bool isDown, Action done) {
    Manage(holder);
    const SequenceParameters<> parameters{.target = holder,
                                          .duration = _settings.clickAnimationDuration,
                                          .onComplete = std::move(done),
                                          .curve = _settings.clickCurve};
    holder.animations.Animate(isDown ? _animationsCreator.BannerPointerDownSequence(parameters)
                                     : _animationsCreator.BannerPointerUpSequence(parameters),
                              true);
}

// The node is active and takes input before onStart runs, so the callback finds the banner ready.
void BannerAnimator::BeginShow(const AnimationRequest& request) {
    request.target->GetNode()->SetActive(true);
    request.target->Group()->SetBlocksRaycasts(true);
    request.onStart();
}

// The state changes first, so that onComplete already reads Shown.
void BannerAnimator::CompleteShow(const AnimationRequest& request) {
    request.target->currentState = BannerViewState::Shown;
    request.onComplete();
}

// Serves as a late callback, when the animator may no longer be valid, hence the check before the
// scroll is touched.
void BannerAnimator::SafeSnapCall() {
    if (IsAnimatorValid()) _carousel.scroll->DoSnap();
}

}  // namespace veltrix::banners
