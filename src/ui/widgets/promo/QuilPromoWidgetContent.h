/*
 * Shows a promo card's picture and texts, with a separate locked part standing in for the texts
 * while `_isLocked` holds. `OnInit` picks the state from the data's type, and `LaunchAnimation`
 * then runs the slider, unlocks the card or, if it isn't locked, completes at once.
 */
#pragma once

#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::widgets {

/// The card by which a feature advertises itself. It may start locked, and unlock with an animation.
class QuilPromoWidgetContent : public QuilAbstractWidgetContent {
public:
    explicit QuilPromoWidgetContent(ContentLayoutSettings layout = {}) : _layout(layout) {}

    static ui::Element Template(ContentLayoutSettings layout = {});

    /// Takes a `QuilPromoWidgetContentData`.
    bool OnInit(WidgetContentDataPtr data) override;
    float GetContentHeight() const override { return _calculatedHeight; }
    void LaunchAnimation(Action onComplete) override;
    void OnUnload() override;

protected:
    void OnRectSizeChanged() override;

private:
    ui::Element Compose();
    void SetTextContent();
    void CreateLockedContent();
    void UpdateContentSize();
    // Resizes both labels as well, although it is const.
    float CalculateTextContentHeight() const;
    void PrepareButtonForUnlock();
    void AnimateUnlock(Action onComplete);

    ContentLayoutSettings _layout;
    PromoPicture _picture;
    PromoTexts _texts;
    Ref<CanvasGroup> _textCanvasGroup;
    Ref<QuilPromoWidgetLockedStateContent> _lockedState;
    std::shared_ptr<QuilPromoWidgetContentData> _data;
    // Cleared as the unlock starts, so that a resize from then on measures the texts.
    bool _isLocked = false;
    float _width = 0;
    float _calculatedHeight = 0;
};

}  // namespace veltrix::widgets
