#pragma once

#include "engine/base/Namespace.h"

namespace veltrix::core {

/// What the system knows of its own bars, in pixels.
class ICoreEngineUtils {
public:
    virtual ~ICoreEngineUtils() = default;

    virtual int GetStatusBarHeight() const = 0;
    virtual int PointsToPixels(int points) const = 0;
    virtual int GetKeyboardHeight() const = 0;
};

/// Answers for the simulated device.
class CoreEngineUtils final : public ICoreEngineUtils {
public:
    int GetStatusBarHeight() const override;
    int PointsToPixels(int points) const override;
    /// A desktop's keyboard covers none of the screen.
    int GetKeyboardHeight() const override { return 0; }
};

}  // namespace veltrix::core
