/*
 * Connects the game's screen utilities to native Android classes. The entry point at the end
 * installs two objects in `ScreenUtils`: a safe-area detector, which is handed an adapter for
 * native measurements, and a listener that turns native orientation numbers into
 * `ScreenOrientation`. Both adapters keep no state and open their native class by name at each
 * call.
 */
#include "platform/device/NativeScreen.h"

#include "core/screen/DeviceOrientationListener.h"
#include "core/screen/SafeAreaDetectors.h"
#include "core/screen/ScreenUtils.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {
namespace {

constexpr int kBottomSafePoints = 16;
constexpr int kSafeAreaFrameInterval = 60;

class CoreEngineUtilsAndroid final : public core::ICoreEngineUtils {
public:
    int GetStatusBarHeight() const override { return Class().CallStatic<int32_t>("GetStatusBarHeight"); }
    int PointsToPixels(int points) const override { return Class().CallStatic<int32_t>("PointsToPixels", points); }
    int GetKeyboardHeight() const override { return Class().CallStatic<int32_t>("GetKeyboardHeight"); }

private:
    static IAndroidNativeInvoker& Class() { return AndroidInvoker::OpenClass(native_class::kCoreEngineUtils); }
};

class DeviceOrientationListenerAndroid final : public core::IDeviceOrientationListener {
public:
    void Subscribe(Callback<ScreenOrientation> handler) override {
        // The lambda holds its own copy of the handler, because native turns arrive after this
        // call has returned.
        const NativeIntHandler proxy = [handler](int32_t orientation) {
            // Only 1 gives `Portrait`. Any other number, 0 and 2 alike, gives `LandscapeLeft`, so
            // the handler hears of just these two orientations.
            handler(orientation == 1 ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        };
        Class().CallStatic("SetHandler", proxy);
    }

    void Unsubscribe() override { Class().CallStatic("RemoveHandler"); }

private:
    static IAndroidNativeInvoker& Class() { return AndroidInvoker::OpenClass(native_class::kOrientationListener); }
};

}  // namespace

void UseNativeScreenClasses() {
    using core::ScreenUtils;
    const auto detector = std::make_shared<core::SafeAreaDetectorAndroid>(kBottomSafePoints, kSafeAreaFrameInterval,
                                                                          std::make_shared<CoreEngineUtilsAndroid>());
    // `ScreenUtils` gets the wrapping detector, not the Android one, which is reached through it.
    ScreenUtils::SetSafeAreaDetector(std::make_shared<core::SafeAreaMinSizeDetector>(detector));
    ScreenUtils::SetOrientationListener(std::make_shared<DeviceOrientationListenerAndroid>());
}

}  // namespace veltrix::platform
