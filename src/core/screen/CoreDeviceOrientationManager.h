#pragma once

#include <set>
#include <string>

#include "core/screen/DeviceType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace veltrix::core {

/// The orientations that a class of device may turn to.
struct DeviceSettings {
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;

    bool IsAnyRotations() const { return portrait + portraitUpsideDown + landscapeLeft + landscapeRight > 1; }
    std::string ToString() const;
};

/// Allows the orientations of the device's class, and lets any number of owners hold the current one.
class CoreDeviceOrientationManager final : public Component {
public:
    explicit CoreDeviceOrientationManager(DeviceSettings phoneSettings = {},
                                          DeviceSettings tabletSettings = {true, true, true, true});

    const DeviceSettings& CurrentSettings() const;
    /// Replaces the settings of this device's class, and applies them.
    void SetCurrentSettings(const DeviceSettings& settings);

    bool IsOrientationLocked() const { return !_orientationLockers.empty(); }
    void LockOrientation(const void* locker);
    void UnlockOrientation(const void* locker);
    Event<bool>& OrientationLocked() { return _orientationLocked; }

private:
    void Start() override;
    void OnDeviceTypeChanged(TypeOfMobileDevice type);
    void Apply() const;

    DeviceSettings _phoneSettings;
    DeviceSettings _tabletSettings;
    std::set<const void*> _orientationLockers;
    Event<bool> _orientationLocked;
};

}  // namespace veltrix::core
