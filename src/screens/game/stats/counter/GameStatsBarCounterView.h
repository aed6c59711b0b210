#pragma once

#include "engine/tween/Tween.h"
#include "screens/game/content/WindowContentController.h"

namespace veltrix::screens {

/// Shows how much of the level is left.
class GameStatsBarCounterView : public AbstractWindowContent {
public:
    virtual ContentControllerPtr CreateController() = 0;
    virtual void Prepare() {}
    virtual Tween GetAppearTween() { return {}; }
};

}  // namespace veltrix::screens
