#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::widgets {

/// The button that offers a video. Its icon and text stay centred together, and the text shrinks to fit.
class QuilWalletsCollectScreenButtonAds : public kit::QuilAnimatedButton {
public:
    static ui::Element Template();

    /// Unshaped text. With `updateSize` it is laid out now rather than at the end of the frame.
    void UpdateText(std::string text, bool updateSize);

    /// Between the icon and the text.
    float iconOffsetFromText = 1;
};

/// The collect screen's buttons; the strategy shows one of two sets.
class QuilWalletsCollectScreenButtonsContentBase : public Component {
public:
    virtual void Subscribe(Action onCollect, Action onAds) = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetButtonsWidth(float width) = 0;
    virtual void SetAlpha(float alpha) = 0;
    /// However these end, they leave their end state.
    virtual Sequence ShowSequence() = 0;
    virtual Sequence HideSequence(float duration) = 0;
};

class QuilWalletsCollectScreenButtonsContentOneButton : public QuilWalletsCollectScreenButtonsContentBase {
public:
    static ui::Element Template();

    void Subscribe(Action onCollect, Action onAds) override;
    void Unsubscribe() override { _buttonCollect->Clicked.Clear(); }
    void SetButtonsWidth(float width) override { _buttonCollect->GetNode()->SetWidth(width); }
    void SetAlpha(float alpha) override { _canvasGroup->SetAlpha(alpha); }
    Sequence ShowSequence() override;
    Sequence HideSequence(float duration) override;

private:
    ui::Element Compose();
    Sequence FadeTo(float alpha, float duration);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _buttonCollect;
};

/// The video first; Collect comes after a pause.
class QuilWalletsCollectScreenButtonsContentTwoButtons : public QuilWalletsCollectScreenButtonsContentBase {
public:
    static ui::Element Template();

    void Subscribe(Action onCollect, Action onAds) override;
    void Unsubscribe() override;
    void SetButtonsWidth(float width) override;
    void SetAlpha(float alpha) override;
    Sequence ShowSequence() override;
    Sequence HideSequence(float duration) override;

    QuilWalletsCollectScreenButtonAds* ButtonAds() const { return _buttonAds; }

private:
    ui::Element Compose();

    Ref<Button> _buttonCollect;
    Ref<CanvasGroup> _buttonCollectCanvasGroup;
    Ref<QuilWalletsCollectScreenButtonAds> _buttonAds;
    Ref<CanvasGroup> _buttonAdsCanvasGroup;
};

}  // namespace veltrix::widgets
