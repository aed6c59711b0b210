/*
 * Shows a promo's locked look, with padlock, slider and texts, and animates it. It serves either
 * as a widget's whole content, set up by `OnInit`, or inside a promo card, which calls
 * `InitLockedState` and the animations itself and passes the locked data along. The animations
 * share `RunSlider` as their first part: `AnimateSlider` stops at the final value,
 * `AnimateChangeState` fades this part out for the card, and `AnimateRemoval` takes the whole
 * widget away.
 */
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

#include <limits>

#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"

namespace veltrix::widgets {

namespace {

constexpr float kAfterTitleOffset = 6;
constexpr float kSliderWidth = 72;
constexpr float kSameSliderValue = 0.001f;
constexpr float kHideDuration = Animations::kWidgetStateChangeHideAnimationDuration;

// Moves the node by the pivot's shift so that it stays where it is: for an unscaled node of 100 by
// 20, going from (0, 0) to (0.5, 0.5) adds (50, 10) to its position.
void SetPivotInPlace(Node& node, Vec2 pivot) {
    node.SetAnchoredPosition(node.AnchoredPosition() + node.Size() * (pivot - node.Pivot()));
    node.SetPivot(pivot);
}

}  // namespace

ui::Element QuilPromoWidgetLockedStateContent::Template(ContentLayoutSettings layout) {
    return ui::View<QuilPromoWidgetLockedStateContent>(&QuilPromoWidgetLockedStateContent::Compose, layout);
}

ui::Element QuilPromoWidgetLockedStateContent::Compose() {
    ui::Element slider = ui::Element("Slider").Add(ui::ProgressTrack().Into(_lockedSlider).Into(_sliderBgImage));
    // The padlock stands in the header, where the button will be.
    ui::Element locker = ui::Circle(28, {}).Name("Locker").Add(ui::Icon("lock", 16).Into(_lockerIconImage));
    // The slider runs from 80 to 152 and the text is indented by 72 + 10, so it begins at 80 + 82
    // = 162, 10 clear of the slider.
    return ui::Element("Locked")
        .Add(_picture.Compose().Hidden(), _texts.Compose(_layoutLocked, kSliderWidth + 10),
             slider.Left(PromoTexts::kLeft).Top().Size(kSliderWidth, 18).Into(_sliderRect),
             locker.Anchor({1, 1}).Pivot({0.5f, 0.5f}).Offset(-26, 14).Into(_lockerBgImage))
        .Into(_canvasGroup);
}

bool QuilPromoWidgetLockedStateContent::OnInit(WidgetContentDataPtr data) {
    _data = std::dynamic_pointer_cast<QuilPromoWidgetContentData>(data);
    if (!_data) return false;

    _hasAnimation = _data->type != QuilPromoWidgetType::DefaultPromo;
    widgetController->HideBacking();
    widgetController->Button()->GetNode()->SetActive(false);
    _picture.Show(*_data, widgetController->HeaderHeight());
    InitLockedState(_data->lockedStateData, _data->GetTextColors());
    _isInitialized = true;
    return true;
}

void QuilPromoWidgetLockedStateContent::OnUnload() {
    if (_data) _data->onUnload();
}

void QuilPromoWidgetLockedStateContent::InitLockedState(const LockedData& locked, const ColorPair& textColors) {
    // The card reuses this part on a later init, when an unlock may have faded it to 0.
    _canvasGroup->SetAlpha(1);
    _texts.SetColors(textColors);
    localization::ShowText(_texts.title, locked.GetLockedStateTitle());
    localization::ShowText(_texts.text, locked.GetLockedStateText(locked.startSliderValue));

    const auto [lockerIcon, lockerBackground] = locked.GetLockerIconColors();
    _lockerIconImage->SetColor(lockerIcon);
    _lockerBgImage->SetColor(lockerBackground);
    const auto [sliderBackground, sliderFill] = locked.GetLockerStateSliderColors();
    _sliderBgImage->SetColor(sliderBackground);
    _lockedSlider->FillNode()->GetComponent<Image>()->SetColor(sliderFill);

    UpdateProgressBarValue(locked.startSliderValue);
    UpdateContentSizeLockedState(GetNode()->Width());
}

void QuilPromoWidgetLockedStateContent::UpdateProgressBarValue(float value) {
    _lockedSlider->SetValue(value);
    _lockedSlider->FillNode()->SetActive(value != 0);
}

void QuilPromoWidgetLockedStateContent::UpdateContentSizeLockedState(float width) {
    _width = width;
    // The text has no upper limit here, unlike on the unlocked card, so a long one makes the
    // content grow.
    _calculatedHeight = _texts.Fit(_layoutLocked, width, std::numeric_limits<float>::infinity());
    // The slider hangs below the title, whose height `Fit` has just set: an offset of 9 and a
    // title of 20 give 9 + 20 + 6 = 35, negated because positions run upwards.
    const float top = _layoutLocked.titleTopOffset + _texts.title->GetNode()->Height() + kAfterTitleOffset;
    _sliderRect->SetAnchoredPosition({_sliderRect->AnchoredPosition().x, -top});
}

void QuilPromoWidgetLockedStateContent::OnRectSizeChanged() {
    // Without `OnInit`, as inside a promo card, `_data` is null and the card measures this part
    // itself. The width check keeps mere height changes, such as those of the collapse, from
    // starting a new layout.
    if (!_data || Approximately(GetNode()->Width(), _width)) return;
    UpdateContentSizeLockedState(GetNode()->Width());
    _data->contentHeightUpdate();
}

void QuilPromoWidgetLockedStateContent::LaunchAnimation(Action onComplete) {
    if (!_hasAnimation) return onComplete();
    if (_data->type == QuilPromoWidgetType::UnlockAnimation) return AnimateRemoval(std::move(onComplete));
    AnimateSlider(_data->lockedStateData, std::move(onComplete));
}

Sequence QuilPromoWidgetLockedStateContent::RunSlider(const LockedData& locked, float end, float duration, Ease ease) {
    // Captures a copy of the locked data, since the tween still calls this after `RunSlider` has
    // returned.
    const auto show = [this, locked](float value) {
        localization::ShowText(_texts.text, locked.GetLockedStateText(value));
        UpdateProgressBarValue(value);
    };
    return kit::SequenceOf(*this)
        .AppendInterval(Animations::kWidgetDefaultStartAnimationDelay)
        .Append(tween::Float(this, locked.startSliderValue, end, duration, show).SetEase(ease));
}

Sequence QuilPromoWidgetLockedStateContent::AnimateSlider(const LockedData& locked, Action onComplete) {
    // From 0.4 to 0.4005 counts as no change: `onAnimate` isn't called, and the caller gets an
    // empty sequence.
    if (std::abs(locked.startSliderValue - locked.finalSliderValue) < kSameSliderValue) {
        onComplete();
        return {};
    }
    const Sequence sequence =
        RunSlider(locked, locked.finalSliderValue, Animations::kWidgetProgressDuration, Ease::InOutSine);
    sequence.OnComplete(std::move(onComplete));
    locked.onAnimate();
    return sequence;
}

Sequence QuilPromoWidgetLockedStateContent::AnimateChangeState(const LockedData& locked) {
    // Fills the slider to 1 whatever `finalSliderValue` says.
    const Sequence sequence = RunSlider(locked, 1, Animations::kWidgetStateChangeProgressDuration, Ease::Linear);
    sequence.AppendInterval(Animations::kWidgetStateChangeLockedStateStartHideDelay)
        .Append(tween::Fade(_canvasGroup, 0, kHideDuration).SetEase(Animations::DefaultCurve()));
    if (locked.animateToPromoState) {
        const float scale = Animations::kWidgetStateChangePromoStateLockerScale;
        sequence.Join(
            tween::Scale(_lockerBgImage->GetNode(), scale, kHideDuration).SetEase(Animations::QuilOutCurve()));
    }
    locked.onAnimate();
    return sequence;
}

void QuilPromoWidgetLockedStateContent::AnimateRemoval(Action onComplete) {
    const auto& [swell, shrink] = Animations::kWidgetHideScale;
    const auto& [swellAt, shrinkAt, collapseAt] = Animations::kWidgetHideDelay;
    const Curve& ease = Animations::DefaultCurve();
    const LockedData& locked = _data->lockedStateData;

    // Stores the height before announcing it, so that the update finds the new one. With a header
    // of 40 the last step is -40, and header and content add up to 0.
    const auto setHeight = [this](float height) {
        _calculatedHeight = height;
        _data->contentHeightUpdate();
    };
    // The header goes too, so that the whole widget ends at no height.
    const Tween collapse = tween::Float(this, _calculatedHeight, -widgetController->HeaderHeight(),
                                        Animations::kWidgetHideChangeLayoutDuration, setHeight);
    const Sequence sequence = RunSlider(locked, 1, Animations::kWidgetStateChangeProgressDuration, Ease::Linear);
    // `Insert` takes a time counted from the sequence's start, so a change to the slider's
    // duration doesn't move these steps.
    sequence.Insert(swellAt, tween::Scale(GetNode(), swell, kHideDuration).SetEase(ease))
        .Insert(shrinkAt, tween::Scale(GetNode(), shrink, kHideDuration).SetEase(ease))
        .Insert(shrinkAt, tween::Fade(_canvasGroup, 0, kHideDuration).SetEase(ease))
        .Insert(collapseAt, collapse.SetEase(ease));

    const Ref timer = widgetController->Timer();
    // Read before the pivot changes, for `finish` to restore; a widget without a timer skips both.
    const Vec2 timerPivot = timer ? timer->Rect()->Pivot() : Vec2(0);
    if (timer) {
        SetPivotInPlace(*timer->Rect(), Vec2(0.5f));
        sequence.Insert(swellAt, tween::Scale(timer->Rect(), swell, kHideDuration).SetEase(ease))
            .Insert(shrinkAt, tween::Scale(timer->Rect(), shrink, kHideDuration).SetEase(Animations::QuilOutCurve()))
            .Insert(shrinkAt, tween::Fade(timer->Group(), 0, kHideDuration).SetEase(ease));
    }

    const auto finish = [this, timer, timerPivot, onComplete] {
        if (timer) SetPivotInPlace(*timer->Rect(), timerPivot);
        // Hidden first, so that the caller's callback finds the widget already gone.
        widgetController->Hide();
        onComplete();
    };
    sequence.OnStart(locked.onAnimate).OnComplete({this, finish});
}

}  // namespace veltrix::widgets
