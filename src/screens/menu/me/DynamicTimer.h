#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace veltrix::screens {

/// A clock hand that ticks round in quarter turns while enabled.
class DynamicTimer final : public Component {
public:
    explicit DynamicTimer(Node* arrowDynamic) : _arrowDynamic(arrowDynamic) {}

    float _quarterDuration = 0.3f;
    float _quarterDelay = 0.7f;
    Ease _quarterEase = Ease::OutSine;
    bool _isIndependentUpdate = true;

private:
    void OnEnable() override;
    void OnDisable() override { _animationSequence.Kill(); }

    Ref<Node> _arrowDynamic;
    Sequence _animationSequence;
};

}  // namespace veltrix::screens
