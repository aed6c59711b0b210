#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace veltrix::ui {

/// Spins its node clockwise, in real time, while it is enabled.
class LoaderRotationAnimation final : public Component {
public:
    /// Seconds for a full turn. `resetsOnDisable` turns it back upright when it stops, as the events' spinner does.
    explicit LoaderRotationAnimation(float cycleTime = 1, bool resetsOnDisable = false)
        : _cycleTime(cycleTime), _resetsOnDisable(resetsOnDisable) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    float _cycleTime;
    bool _resetsOnDisable;
    Sequence _sequence;
};

}  // namespace veltrix::ui
