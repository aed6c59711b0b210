#include "ui/widgets/promo/QuilPromoWidgetContent.h"

#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "ui/widgets/framework/Constants.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"

namespace veltrix::widgets {

namespace {

/// Seconds into the unlock, as the locked part fades out.
constexpr float kCardPressAt = 0.85f;

}  // namespace

ui::Element QuilPromoWidgetContent::Template(ContentLayoutSettings layout) {
    return ui::View<QuilPromoWidgetContent>(&QuilPromoWidgetContent::Compose, layout);
}

ui::Element QuilPromoWidgetContent::Compose() {
    return ui::Element("Promo").Add(_picture.Compose(), _texts.Compose(_layout).Into(_textCanvasGroup));
}

bool QuilPromoWidgetContent::OnInit(WidgetContentDataPtr data) {
    _data = std::dynamic_pointer_cast<QuilPromoWidgetContentData>(data);
    if (!_data) return false;

    _isLocked = _hasAnimation = _data->type != QuilPromoWidgetType::DefaultPromo;
    widgetController->HideBacking();
    _picture.Show(*_data, widgetController->HeaderHeight());
    SetTextContent();
    if (_isLocked) CreateLockedContent();
    UpdateContentSize();
    _isInitialized = true;
    return true;
}

void QuilPromoWidgetContent::OnUnload() {
    if (_data) _data->onUnload();
}

void QuilPromoWidgetContent::SetTextContent() {
    const auto [title, text] = _data->GetTexts();
    localization::ShowText(_texts.title, title);
    localization::ShowText(_texts.text, text);
    _texts.SetColors(_data->GetTextColors());
}

void QuilPromoWidgetContent::CreateLockedContent() {
    using Locked = QuilPromoWidgetLockedStateContent;
    if (!_lockedState) _lockedState = ui::Build<Locked>(GetNode(), Locked::Template(_layout));
    _textCanvasGroup->GetNode()->SetActive(false);
    _lockedState->InitLockedState(_data->lockedStateData, _data->GetTextColors());
    widgetController->Button()->GetNode()->SetActive(false);
}

void QuilPromoWidgetContent::UpdateContentSize() {
    // Picked by the state rather than the type: an unlocked card taking the faded locked part's height on a later
    // resize would cut its texts or leave a gap under them.
    _width = GetNode()->Width();
    if (_isLocked) _lockedState->UpdateContentSizeLockedState(_width);
    _calculatedHeight = _isLocked ? _lockedState->GetContentHeight() : CalculateTextContentHeight();
}

float QuilPromoWidgetContent::CalculateTextContentHeight() const {
    return _texts.Fit(_layout, _width, _layout.maximumTextHeight);
}

void QuilPromoWidgetContent::OnRectSizeChanged() {
    if (!_data || Approximately(GetNode()->Width(), _width)) return;
    UpdateContentSize();
    _data->contentHeightUpdate();
}

void QuilPromoWidgetContent::LaunchAnimation(Action onComplete) {
    // By state too: an unlocked card replaying its unlock would fade a locked part that is gone already.
    if (!_isLocked) return onComplete();
    if (_data->type == QuilPromoWidgetType::UnlockAnimation) return AnimateUnlock(std::move(onComplete));
    _lockedState->AnimateSlider(_data->lockedStateData, std::move(onComplete));
}

void QuilPromoWidgetContent::PrepareButtonForUnlock() {
    QuilWidgetButton& button = *widgetController->Button();
    Node& rect = *button.GetNode();
    // A widget without a button would otherwise unlock into an empty one.
    rect.SetActive(widgetController->Data()->buttonData != nullptr);
    button.UpdateText();
    button.Group()->SetAlpha(0);
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition({-rect.Width() / 2, rect.AnchoredPosition().y});
    rect.SetLocalScale(Animations::kWidgetStateChangeScaleButton[0]);
}

void QuilPromoWidgetContent::AnimateUnlock(Action onComplete) {
    const auto& durations = Animations::kWidgetStateChangeScaleDuration;
    const auto& cardScales = Animations::kWidgetStateChangeScaleRect;
    const auto& buttonScales = Animations::kWidgetStateChangeScaleButton;
    const Curve& ease = Animations::DefaultCurve();

    _isLocked = false;
    _textCanvasGroup->GetNode()->SetActive(true);
    _textCanvasGroup->SetAlpha(0);
    PrepareButtonForUnlock();

    Node* card = widgetController->Card();
    const QuilWidgetButton& button = *widgetController->Button();
    const Sequence sequence = _lockedState->AnimateChangeState(_data->lockedStateData);
    const auto bounce = [&](float cardScale, float buttonScale, float duration, const Curve& curve) {
        return sequence.Append(tween::Scale(card, cardScale, duration).SetEase(curve))
            .Join(tween::Scale(button.GetNode(), buttonScale, duration).SetEase(curve));
    };
    sequence.Insert(kCardPressAt, tween::Scale(card, cardScales[0], durations[0]).SetEase(Animations::QuilOutCurve()));
    bounce(cardScales[1], buttonScales[1], durations[1], ease)
        .Join(tween::Fade(_textCanvasGroup, 1, durations[1]).SetEase(ease))
        .Join(tween::Fade(button.Group(), 1, durations[1]).SetEase(ease));
    bounce(cardScales[2], buttonScales[2], durations[2], Animations::QuilInCurve());
    bounce(cardScales[3], buttonScales[3], durations[3], Animations::QuilInCurve());
    bounce(1, 1, durations[4], Animations::QuilOutCurve());

    // Each step goes through the content's height update, which lays the widget out and raises its HeightChanged:
    // the win screen marks its list for a new layout on each, as for any other change of a widget's height.
    const auto setHeight = [this](float height) {
        _calculatedHeight = height;
        _data->contentHeightUpdate();
    };
    const Tween resize = tween::Float(this, _calculatedHeight, CalculateTextContentHeight(),
                                      Animations::kWidgetStateChangeLayoutDuration, setHeight);
    sequence.Insert(Animations::kWidgetStateChangeLayoutDelay, resize.SetEase(ease)).OnComplete(std::move(onComplete));
}

}  // namespace veltrix::widgets
