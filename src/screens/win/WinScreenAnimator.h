#pragma once

#include "engine/tween/Tween.h"
#include "screens/win/WinScreenUiElements.h"

namespace veltrix::screens {

/// The win screen's opening, its landing after the ad or the rating dialog, and its hide. One plays at a time, and
/// one that is cut short never completes.
class WinScreenAnimator final : public Component {
public:
    void Initialize(float halfViewHeight, const WinScreenUiElements& uiElements);

    /// These two give their duration.
    float AnimateBeforeInter(Action showLogic, Action onComplete);
    float AnimateAfterInter(Action onComplete);
    void PlayHide(Action hideLogic, Action onComplete);

    void ResetFade();
    void StopAnimation(bool complete = false) { std::exchange(_sequence, {}).Kill(complete); }
    void StopParticles();
    bool HasWidgets() const;

private:
    void PrepareOpening();
    Sequence RevealFromCover();
    Sequence LandPreview();

    WinScreenUiElements _uiElements;
    Sequence _sequence;
};

}  // namespace veltrix::screens
