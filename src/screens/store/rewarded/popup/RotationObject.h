#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// A spinner: turns its node clockwise without end while it is enabled.
class RotationObject final : public Component {
public:
    /// Seconds a whole turn takes.
    float cycleTime = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence _sequence;
};

}  // namespace veltrix::screens
