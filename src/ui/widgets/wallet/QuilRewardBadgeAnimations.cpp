/*
 * Builds the badge's motion as tween sequences: the entrance, the count to a new amount, the boost
 * mark, the lift, the flight onto a wallet chip, and the shine, bounce and shake. They work on the
 * same nodes and canvas groups, so one starts from what another left: the lift fades out the
 * amount plate and the mark, and the flight then fades only the background and the shadow. Several
 * set their end state in a kill handler, so that a sequence cut short doesn't stay halfway.
 */
#include "engine/tween/Tweens.h"
#include "localization/Localize.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/FragmentsSlicer.h"
#include "ui/widgets/framework/TweenEnd.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"

namespace veltrix::widgets {

namespace {

constexpr float kShineDistance = 100;
constexpr float kShineDuration = 1;
constexpr int kPathResolution = 10;

Tween ScaleTo(Node* node, float scale, float duration) {
    return tween::Scale(node, scale, duration).SetEase(Animations::DefaultCurve());
}

Tween FadeTo(CanvasGroup* group, float alpha, float duration) {
    return tween::Fade(group, alpha, duration).SetEase(Animations::DefaultCurve());
}

}  // namespace

Sequence QuilRewardBadgeBehaviour::ShowItemSequence(bool needShowAdsBadge) {
    // The badge is already small and invisible when the first tween starts. The mark gets its
    // small scale here too, because hiding it only clears its alpha.
    GetNode()->SetLocalScale(animation.showScaleMin);
    _adBadgeCanvasGroup->GetNode()->SetLocalScale(animation.showScaleMin);
    _canvasGroup->SetAlpha(0);
    HideAdsBadgeImmediately();

    const Sequence sequence = kit::SequenceOf(*this);
    sequence.Append(FadeTo(_canvasGroup, 1, animation.fadeInDuration))
        .Join(tween::Scale(GetNode(), 1, animation.scaleDuration).SetEase(animation.scaleAnimationCurve));
    // `Insert` takes a time from the sequence's start: by default the mark appears from 0.6 to 0.9
    // s, well after the badge has finished growing at 0.3 s.
    if (needShowAdsBadge && _data->IsBoostable())
        sequence.Insert(animation.adBadgeShowDelay, GetShowAdsBadgeSequence());

    const auto settle = [this] {
        _canvasGroup->SetAlpha(1);
        GetNode()->SetLocalScale(1);
    };
    sequence.OnKill({this, settle});
    return sequence;
}

Sequence QuilRewardBadgeBehaviour::GetShowAdsBadgeSequence() {
    const float duration = animation.adBadgeShowDuration;
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::Scale(_adBadgeCanvasGroup->GetNode(), 1, duration).SetEase(Animations::AdBadgeScaleCurve()))
        .Join(FadeTo(_adBadgeCanvasGroup, 1, duration))
        .OnKill({this, &QuilRewardBadgeBehaviour::ShowAdsBadgeImmediately});
    return sequence;
}

void QuilRewardBadgeBehaviour::ShowAdsBadgeImmediately() {
    // Without `rewardedEnable` the mark keeps whatever scale and alpha it has.
    if (!_data->rewardedEnable) return;
    _adBadgeCanvasGroup->GetNode()->SetLocalScale(1);
    _adBadgeCanvasGroup->SetAlpha(1);
}

Sequence QuilRewardBadgeBehaviour::GetHideAdsBadgeSequence() {
    // An empty sequence tells the caller that a hide is already under way; a second one would
    // animate the same scale and alpha.
    if (_hideAdsBadgeSequence.IsActive()) return {};
    const float duration = animation.adBadgeShowDuration;
    const Tween shrink = tween::Scale(_adBadgeCanvasGroup->GetNode(), animation.showScaleMin, duration);
    _hideAdsBadgeSequence = Sequence::Create(this);
    _hideAdsBadgeSequence.Append(shrink.SetEase(Animations::AdBadgeScaleCurve()))
        .Join(FadeTo(_adBadgeCanvasGroup, 0, duration))
        .OnKill({this, &QuilRewardBadgeBehaviour::HideAdsBadgeImmediately});
    return _hideAdsBadgeSequence;
}

Sequence QuilRewardBadgeBehaviour::MultiplyAmountSequence(float factor, Action onComplete) {
    // Rounds up: 5 times 1.5 is 7.5 and becomes 8.
    return ChangeAmountSequence(CeilToInt(static_cast<float>(_amount) * factor), std::move(onComplete));
}

Sequence QuilRewardBadgeBehaviour::ChangeAmountSequence(int result, Action onComplete) {
    const std::vector<int> steps = FragmentsSlicer::GetFragments(_amount, result, animation.fragmentsLimit);
    // Replaced after the steps are cut from the old amount but before anything plays, so a further
    // change reckons from the new amount and not from a number shown midway.
    _amount = result;

    const Sequence sequence = kit::SequenceOf(*this).AppendInterval(animation.doubleDelay);
    Node* plate = _amountCanvasGroup->GetNode();
    Vec2 plateSize = plate->Size();
    // The plate widens during the opening delay, measured for the final text and not for each
    // step. It doesn't get narrower here, and without settings for the layout it keeps its size.
    if (const LayoutSettings* settings = ActualSettings()) {
        const Vec2 textSize = _amountText->PreferredSize(_formatter->GetAmountLocalized(result, true));
        plateSize.x = std::max(plateSize.x, GetAmountWidth(*settings, textSize));
        sequence.Insert(0, tween::SizeDelta(plate, plateSize, animation.doubleDelay));
    }
    // The disc lies inside the badge's node, so the two scales multiply: at 1.15 each, the disc
    // reaches about 1.32 and the amount plate 1.15.
    sequence.Append(ScaleTo(_contentRect, animation.doubleMaxScale, animation.doubleDuration))
        .Join(ScaleTo(GetNode(), animation.doubleMaxScale, animation.doubleDuration))
        .AppendInterval(animation.doubleBackDelay)
        .Append(ScaleTo(_contentRect, 1, animation.doubleBackDuration))
        .Join(ScaleTo(GetNode(), 1, animation.doubleBackDuration));

    // Times count from the sequence's start. With nine steps and the default values, the first
    // falls at 0.75 - 9 * 0.05 = 0.3 s and the last at 0.7 s, while the badge is still growing
    // (0.2 to 0.95 s).
    float at = animation.doubleDuration - steps.size() * animation.fragmentsChangeInterval;
    for (const int value : steps) {
        sequence.InsertCallback(at, {this, [this, value] { ShowAmount(value); }});
        at += animation.fragmentsChangeInterval;
    }

    const auto settle = [this, plateSize, result, onComplete] {
        _contentRect->SetLocalScale(1);
        GetNode()->SetLocalScale(1);
        _amountCanvasGroup->GetNode()->SetSize(plateSize);
        ShowAmount(result);
        onComplete();
    };
    OnCompleteOrStop(sequence, onComplete, {this, settle});
    return sequence;
}

Sequence QuilRewardBadgeBehaviour::MoveUpSequence() {
    const float duration = animation.moveUpScaleFadeDuration;
    const Sequence sequence = kit::SequenceOf(*this);
    // The shadow has been transparent since `Initialize` and appears only with the lift.
    sequence.Append(ScaleTo(GetNode(), animation.moveUpScaleMax, duration))
        .Join(FadeTo(_shadowCanvasGroup, 1, duration));
    for (CanvasGroup* leaving : {_amountCanvasGroup, _adBadgeCanvasGroup}) {
        sequence.Join(ScaleTo(leaving->GetNode(), animation.moveUpAmountScaleMin, duration))
            .Join(FadeTo(leaving, 0, duration));
    }
    return sequence;
}

Sequence QuilRewardBadgeBehaviour::MoveToTargetSequence(const QuilWalletChipsBehaviour& target) {
    // The path passes through a corner of the disc's rectangle, a different one for Arabic.
    // Positions are read once, here, so a target that moves later isn't followed.
    const Vec2 apex = _contentRect->WorldCorners()[localization::IsArabic() ? 1 : 2];
    std::vector<Vec2> path = CreatePoints(GetNode()->Position(), apex, target.Icon()->Position());
    // Lets the icon land at the size of the chip's: 23 wide over the `Small` layout's 46 gives
    // 0.5. `UpdateLayout` must have run, because until then the badge's icon has size zero.
    const Vec2 landedScale = target.Icon()->Size() / _icon->GetNode()->Size();
    const float duration = animation.moveToChipsDuration;

    // The layout holds the disc above the node's centre. That offset runs to zero on the way, or
    // the icon would land beside the target by as much.
    const Sequence sequence = kit::SequenceOf(*this);
    sequence
        .Append(tween::Path(GetNode(), std::move(path), duration, tween::PathType::CubicBezier, kPathResolution)
                    .SetEase(Ease::InSine))
        .Join(tween::AnchorPos(_contentRect, {0, 0}, duration).SetEase(Animations::DefaultCurve()))
        .Join(tween::Scale(GetNode(), landedScale, duration).SetEase(Animations::CustomCurve3()));
    // By default this fade runs from 0.25 to 0.55 s and so ends together with the flight.
    for (CanvasGroup* group : {_backgroundCanvasGroup, _shadowCanvasGroup}) {
        sequence.Insert(animation.moveToChipsFadeDelay,
                        tween::Fade(group, 0, animation.moveToChipsFadeDuration).SetEase(Ease::InSine));
    }
    sequence.OnKill({this, [this] { _canvasGroup->SetAlpha(0); }});
    return sequence;
}

std::vector<Vec2> QuilRewardBadgeBehaviour::CreatePoints(Vec2 p1, Vec2 p2, Vec2 p3) const {
    // Each segment is listed as its end and then its two controls; `p1` is left out, being where
    // the node already stands. From (0, 0) over (40, 60) to (100, 200), `rise` is (20, 30) and
    // `fall` (-30, -70), which gives (40, 60), (0, 20), (10, 60), (100, 200), (70, 60), (130,
    // 130). Both controls next to `p2` share its height, so the path is level there.
    const Vec2 rise = (p2 - p1) / 2.0f;
    const Vec2 fall = (p2 - p3) / 2.0f;
    return {p2, p1 + Vec2(0, rise.x), p2 - Vec2(rise.y, 0), p3, p2 - Vec2(fall.x, 0), p3 + Vec2(-fall.x, fall.y)};
}

// Ends swollen, at 1.2 by default, so a caller has to append the way back to 1. The kill handler
// covers a stop before that.
Sequence QuilRewardBadgeBehaviour::SquashAndSwell() {
    const float duration = animation.bounceScaleDuration;
    const Sequence sequence = kit::SequenceOf(*this);
    sequence.Append(tween::Scale(GetNode(), animation.bounceScaleMin, duration).SetEase(Ease::Linear))
        .Append(tween::Scale(GetNode(), animation.bounceScaleMax, duration).SetEase(Ease::Linear))
        .OnKill({this, [this] { GetNode()->SetLocalScale(1); }});
    return sequence;
}

Sequence QuilRewardBadgeBehaviour::BounceItemSequence() {
    return SquashAndSwell().Append(ScaleTo(GetNode(), 1, animation.bounceScaleDuration));
}

Sequence QuilRewardBadgeBehaviour::ShakeItemSequence() {
    const Sequence sequence = SquashAndSwell();
    const auto turnTo = [&](float angle) {
        sequence.Append(tween::Rotate(GetNode(), angle, animation.shakeDuration).SetEase(Animations::DefaultCurve()));
    };
    for (const float angle : animation.shakeAngles) turnTo(angle);
    // The last swing brings the badge upright again; five turns of 0.07 s take 0.35 s by default.
    turnTo(0);
    return sequence.Append(ScaleTo(GetNode(), 1, animation.bounceScaleDuration));
}

Sequence QuilRewardBadgeBehaviour::GetShineSequence() {
    // Reckoned from where the strip stands now: from its composed place at -50 it runs to 50.
    const Vec2 end = _shineRect->AnchoredPosition() + Vec2(kShineDistance, 0);
    const Sequence sequence = Sequence::Create(this);
    sequence.Append(tween::AnchorPos(_shineRect, end, kShineDuration).SetEase(Animations::CustomCurve1()))
        .OnKill({this, [this, end] { _shineRect->SetAnchoredPosition(end); }});
    return sequence;
}

}  // namespace veltrix::widgets
