#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::board_view {

/// Swells its node, the body of a mouth, while an arrow passes through.
class PortalInAnimation : public Component {
public:
    void PlayScaleUp();
    void PlayScaleDown() { ScaleTo(_startScale); }
    bool IsPlaying() const { return _scaleTween.IsActive(); }

private:
    void Awake() override { _startScale = GetNode()->LocalScale().x; }
    void ScaleTo(float scale);

    Tween _scaleTween;
    float _startScale = 1;
};

}  // namespace veltrix::board_view
