/*
 * Moves the popup in and out: a card is left to the base class, while a sheet slides over the
 * bottom edge as it and the dimmer fade. SetUp has to come before PlayShow and PlayHide, because
 * it stores the groups they fade and the choice between the two styles. Both slides live in
 * _slide, and starting one kills the other, so they don't pull the sheet in two directions.
 */
#include "screens/store/rewarded/popup/RewardedPopupAnimation.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::screens {

namespace {

constexpr float kBottomOffset = 4;

Tween FadeTo(CanvasGroup* group, float alpha, float duration) {
    return tween::Fade(group, alpha, duration).SetEase(ui::AnimationUtils::StandardCurve());
}

}  // namespace

void RewardedPopupAnimation::SetUp(CanvasGroup& background, CanvasGroup& content, bool isBottom) {
    _slide.Kill();
    _background = background;
    _isBottom = isBottom;
    background.SetAlpha(1);
    SetParts(background.GetNode(), &content);
}

Sequence RewardedPopupAnimation::RestartSlide() {
    _slide.Kill();
    return _slide = CreateSequence();
}

void RewardedPopupAnimation::PlayShow(Action showLogic, Action onComplete) {
    if (!_isBottom) return QuilPopupAnimation::PlayShow(std::move(showLogic), std::move(onComplete));

    showLogic();
    _background->SetAlpha(0);
    _content->SetAlpha(0);
    Node* sheet = _content->GetNode();
    // A card's pop may have left it shrunk. Its layout pins it to the bottom edge.
    sheet->SetLocalScale(1);
    // With a scaled safe area that begins at 34, the sheet comes to rest at 38.
    const float rest = core::ScreenUtils::ScaledSafeArea(GetNode()).y + kBottomOffset;
    // The second and fourth numbers lie above 1, which carries the sheet past its rest before it
    // settles.
    const Curve bounce = ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
    RestartSlide()
        .Join(FadeTo(_background, 1, 0.3f))
        .Join(FadeTo(_content, 1, 0.2f))
        .Join(tween::AnchorPosY(sheet, rest, 0.35f).From(-sheet->Height() / 2).SetEase(bounce))
        .OnComplete(std::move(onComplete));
}

void RewardedPopupAnimation::PlayHide(Action hideLogic, Action onComplete) {
    if (!_isBottom) return QuilPopupAnimation::PlayHide(std::move(hideLogic), std::move(onComplete));

    const auto finish = [hideLogic, onComplete] {
        hideLogic();
        onComplete();
    };
    Node* sheet = _content->GetNode();
    // The fades end at 0.2 s but the slide at 0.4 s, so hideLogic and onComplete wait for the
    // slide.
    RestartSlide()
        .Join(FadeTo(_background, 0, 0.2f))
        .Join(FadeTo(_content, 0, 0.2f))
        .Join(tween::AnchorPosY(sheet, -sheet->Height() / 2, 0.4f).SetEase(ui::AnimationUtils::StandardCurve()))
        .OnComplete({this, finish});
}

}  // namespace veltrix::screens
