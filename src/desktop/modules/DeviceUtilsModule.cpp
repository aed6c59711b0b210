#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "engine/scene/Screen.h"

namespace veltrix::desktop {
namespace {

/// How many pixels a point of the user interface spans.
class DeviceUtilsModule : public NativeModule {
public:
    explicit DeviceUtilsModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kDeviceUtils) {
        Method("getNativeScale", [this] { return Settings().value("scale", Screen::Scale()); });
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateDeviceUtilsModule(DesktopPlatform& platform) {
    return std::make_unique<DeviceUtilsModule>(platform);
}

}  // namespace veltrix::desktop
