#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::widgets {

/// A button's invisible target graphic, which shows the alpha of each state colour on some canvas groups.
/// It stops its node's other tweens, so give it a node of its own.
class QuilRewardedBadgeCanvasGroupButton : public EmptyGraphic {
public:
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true) override;

    std::vector<Ref<CanvasGroup>> groups;

protected:
    /// Stops the node's tweens before it starts one, unless the group has that alpha already.
    virtual void CrossFadeColorTween(CanvasGroup& group, Color target, float duration, bool useAlpha);
};

}  // namespace veltrix::widgets
