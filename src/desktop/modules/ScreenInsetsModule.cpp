/*
 * Answers questions about the screen from the simulated device, with settings able to replace the
 * status bar and keyboard heights.
 */
#include "core/screen/CoreEngineUtils.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// The simulated device's status bar and keyboard.
class ScreenInsetsModule : public NativeModule {
public:
    explicit ScreenInsetsModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kCoreEngineUtils) {
        // The device's height is the fallback, and it is worked out even when the setting is
        // present. A setting is converted to the type of that fallback.
        Method("GetStatusBarHeight", [this] { return Settings().value("status_bar", _device.GetStatusBarHeight()); });
        Method("GetKeyboardHeight", [this] { return Settings().value("keyboard", _device.GetKeyboardHeight()); });
        // No setting applies to this conversion.
        Method("PointsToPixels", [this](int32_t points) { return _device.PointsToPixels(points); });
    }

private:
    core::CoreEngineUtils _device;
};

}  // namespace

std::unique_ptr<NativeModule> CreateScreenInsetsModule(DesktopPlatform& platform) {
    return std::make_unique<ScreenInsetsModule>(platform);
}

}  // namespace veltrix::desktop
