#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace veltrix::screens {

/// Turns its node for as long as it is enabled, and goes on from the same angle after a pause.
class RotatingScript final : public Component {
public:
    explicit RotatingScript(float degreePerSecond) : _degreePerSecond(degreePerSecond) {}

private:
    void OnEnable() override;
    void OnDisable() override { _tween.Pause(); }

    float _degreePerSecond;
    Tween _tween;
};

}  // namespace veltrix::screens
