#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

/// Shrinks its node, the centre of a stop point, away from under an arrow's head.
class StopPointCenterAnimation : public Component {
public:
    void HideDelayed();
    void Show();
    void Reset();

private:
    void Awake() override { _startScale = GetNode()->LocalScale(); }

    Vec2 _startScale{1, 1};
    Tween _tween;
};

}  // namespace veltrix::board_view
