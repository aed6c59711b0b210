#pragma once

#include "ui/kit/popups/QuilPopupAnimation.h"

namespace veltrix::screens {

/// The usual pop for the card, and a slide from the bottom edge for the sheet.
class RewardedPopupAnimation final : public kit::QuilPopupAnimation {
public:
    void SetUp(CanvasGroup& background, CanvasGroup& content, bool isBottom);

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

private:
    Sequence RestartSlide();

    Ref<CanvasGroup> _background;
    Sequence _slide;
    bool _isBottom = false;
};

}  // namespace veltrix::screens
