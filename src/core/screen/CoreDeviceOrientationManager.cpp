/*
 * Keeps one set of allowed orientations for phones and one for tablets, and passes the current
 * class's set to the screen at start, when it is replaced, and when the class changes while
 * nothing is locked. Owners lock by address: the first pins the current orientation, and removing
 * the last applies the settings again.
 */
#include "core/screen/CoreDeviceOrientationManager.h"

#include "core/screen/ScreenUtils.h"
#include "engine/base/Format.h"

namespace veltrix::core {

std::string DeviceSettings::ToString() const {
    return Format(R"({{"p":{0},"pud":{1},"le":{2},"lr":{3}}})", portrait, portraitUpsideDown, landscapeLeft,
                  landscapeRight);
}

CoreDeviceOrientationManager::CoreDeviceOrientationManager(DeviceSettings phoneSettings, DeviceSettings tabletSettings)
    : _phoneSettings(phoneSettings), _tabletSettings(tabletSettings) {}

const DeviceSettings& CoreDeviceOrientationManager::CurrentSettings() const {
    return ScreenUtils::IsTablet() ? _tabletSettings : _phoneSettings;
}

void CoreDeviceOrientationManager::SetCurrentSettings(const DeviceSettings& settings) {
    (ScreenUtils::IsTablet() ? _tabletSettings : _phoneSettings) = settings;
    Apply();
}

void CoreDeviceOrientationManager::LockOrientation(const void* locker) {
    // Tested before the insert, so a second locker neither requests the orientation again nor
    // raises the event.
    if (!IsOrientationLocked()) {
        Screen::RequestOrientation(Screen::Orientation());
        _orientationLocked.Raise(true);
    }
    // A set counts each address once, so an owner that locks twice is released by one unlock.
    _orientationLockers.insert(locker);
}

void CoreDeviceOrientationManager::UnlockOrientation(const void* locker) {
    _orientationLockers.erase(locker);
    if (IsOrientationLocked()) return;
    Apply();
    _orientationLocked.Raise(false);
}

void CoreDeviceOrientationManager::Start() {
    ScreenUtils::DeviceTypeChanged().Subscribe(this, &CoreDeviceOrientationManager::OnDeviceTypeChanged);
    Apply();
}

void CoreDeviceOrientationManager::OnDeviceTypeChanged(TypeOfMobileDevice) {
    if (!IsOrientationLocked()) Apply();
}

void CoreDeviceOrientationManager::Apply() const {
    const DeviceSettings& settings = CurrentSettings();
    Screen::AllowAutoRotation(ScreenOrientation::Portrait, settings.portrait);
    Screen::AllowAutoRotation(ScreenOrientation::PortraitUpsideDown, settings.portraitUpsideDown);
    Screen::AllowAutoRotation(ScreenOrientation::LandscapeLeft, settings.landscapeLeft);
    Screen::AllowAutoRotation(ScreenOrientation::LandscapeRight, settings.landscapeRight);
    // The phone defaults allow one orientation, which is not more than 1, so no auto-rotation is
    // requested; the tablet defaults allow four, and it is.
    if (settings.IsAnyRotations()) Screen::RequestOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace veltrix::core
