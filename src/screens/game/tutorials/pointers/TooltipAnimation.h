#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace veltrix::screens {

/// Slides and fades a tooltip of the main menu in and out.
class TooltipAnimation {
public:
    /// The animations end with `link`.
    TooltipAnimation(CanvasGroup* canvasGroup, Node* rect, Node* link);

    Sequence PlayShow(bool fromBottomToTop, const Action& onStart = {}, Action onComplete = {}) const;
    Sequence PlayHide(bool fromTopToBottom, Action onComplete = {}) const;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _rect;
    Ref<Node> _link;
};

}  // namespace veltrix::screens
