#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// Spins its node clockwise, in real time, while it is enabled.
class LoaderRotationAnimation final : public Component {
public:
    /// Seconds for a full turn.
    explicit LoaderRotationAnimation(float cycleTime = 1) : _cycleTime(cycleTime) {}

private:
    void OnEnable() override;
    void OnDisable() override { _spin.Kill(); }

    float _cycleTime;
    Tween _spin;
};

}  // namespace veltrix::ui
