#pragma once

#include "engine/scene/Screen.h"

namespace veltrix::core {

/// Reports the device's turns, possibly before the screen has its new size.
class IDeviceOrientationListener {
public:
    virtual ~IDeviceOrientationListener() = default;

    /// There is one handler at a time.
    virtual void Subscribe(Callback<ScreenOrientation> handler) = 0;
    virtual void Unsubscribe() = 0;
};

/// Reports `Portrait` or `LandscapeLeft` when the simulated device turns, or its window is dragged into the other
/// shape.
class DeviceOrientationListener final : public Object, public IDeviceOrientationListener {
public:
    void Subscribe(Callback<ScreenOrientation> handler) override;
    void Unsubscribe() override;

private:
    void OnScreenChanged();

    Callback<ScreenOrientation> _handler;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
};

}  // namespace veltrix::core
