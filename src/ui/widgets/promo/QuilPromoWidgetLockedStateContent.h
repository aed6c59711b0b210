#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/framework/QuilAbstractWidgetContent.h"
#include "ui/widgets/promo/PromoParts.h"

namespace veltrix::widgets {

/// A padlock, a title and a slider towards the unlock. It lies on a promo card, or is a widget's whole content; then
/// its unlock takes the widget off the list.
class QuilPromoWidgetLockedStateContent : public QuilAbstractWidgetContent {
public:
    using LockedData = QuilPromoWidgetLockedStateContentData;

    explicit QuilPromoWidgetLockedStateContent(ContentLayoutSettings layout = {}) : _layoutLocked(layout) {}

    static ui::Element Template(ContentLayoutSettings layout = {});

    /// Takes a `QuilPromoWidgetContentData`.
    bool OnInit(WidgetContentDataPtr data) override;
    float GetContentHeight() const override { return _calculatedHeight; }
    void LaunchAnimation(Action onComplete) override;
    void OnUnload() override;

    /// `textColors` are the title's and the text's.
    virtual void InitLockedState(const LockedData& locked, const ColorPair& textColors);
    virtual void UpdateProgressBarValue(float value);
    virtual void UpdateContentSizeLockedState(float width);
    /// From the start value to the final one.
    virtual Sequence AnimateSlider(const LockedData& locked, Action onComplete);
    /// Fills the slider and fades out; the card carries the sequence on.
    virtual Sequence AnimateChangeState(const LockedData& locked);
    /// The promo's background and picture, for a locked state that another widget's content hosts.
    void ShowPicture(const QuilPromoWidgetContentData& data) const { _picture.Show(data, 0); }
    /// The picture's mask: the card's background.
    Image* MaskImage() const { return _picture.background; }
    Image* PictureImage() const { return _picture.image; }

protected:
    void OnRectSizeChanged() override;

private:
    ui::Element Compose();
    Sequence RunSlider(const LockedData& locked, float end, float duration, Ease ease);
    void AnimateRemoval(Action onComplete);

    ContentLayoutSettings _layoutLocked;
    PromoPicture _picture;
    PromoTexts _texts;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> _lockedSlider;
    Ref<Node> _sliderRect;
    Ref<Image> _sliderBgImage;
    Ref<Image> _lockerBgImage;
    Ref<Image> _lockerIconImage;
    /// Only as a widget's whole content.
    std::shared_ptr<QuilPromoWidgetContentData> _data;
    float _calculatedHeight = 0;
    float _width = 0;
};

}  // namespace veltrix::widgets
