/*
 * Passes orientation changes of the simulated device on to a handler given by the game. SetHandler
 * subscribes to the listener and RemoveHandler ends the subscription.
 */
#include "core/screen/DeviceOrientationListener.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Reports the simulated device's turns: 1 for portrait, 2 for landscape.
class OrientationModule : public NativeModule {
public:
    explicit OrientationModule(DesktopPlatform& host)
        : NativeModule(host, platform::native_class::kOrientationListener) {
        Method("SetHandler", [this](const platform::NativeIntHandler& handler) {
            // The handler is copied into the callback, because the reference is only good during
            // this call while turns come later. Any orientation other than portrait is reported as
            // 2.
            _device.Subscribe({this, [handler](ScreenOrientation orientation) {
                                   handler(orientation == ScreenOrientation::Portrait ? 1 : 2);
                               }});
        });
        Method("RemoveHandler", [this] { _device.Unsubscribe(); });
    }

private:
    core::DeviceOrientationListener _device;
};

}  // namespace

std::unique_ptr<NativeModule> CreateOrientationModule(DesktopPlatform& platform) {
    return std::make_unique<OrientationModule>(platform);
}

}  // namespace veltrix::desktop
