#pragma once

#include "engine/tween/Tween.h"
#include "screens/game/content/WindowContentController.h"

namespace veltrix::screens {

/// Shows the lives left. It follows the save one life at a time, so that every change is seen.
class GameStatsBarLivesView : public AbstractWindowContent {
public:
    /// The lives shown.
    int LivesCount() const { return _livesCount; }

    /// Over the bound level save.
    ContentControllerPtr CreateController();
    virtual void Prepare() = 0;
    virtual Tween GetAppearTween() { return {}; }
    virtual void SetLivesCount(int count) = 0;
    virtual void AnimateAddingHeart() = 0;
    virtual void AnimateLosingHeart() = 0;

protected:
    int _livesCount = 0;
};

}  // namespace veltrix::screens
