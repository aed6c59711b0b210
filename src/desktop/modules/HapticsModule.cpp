#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// A desktop cannot vibrate, so the requests are only recorded among the module's calls.
class HapticsModule : public NativeModule {
public:
    explicit HapticsModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kHaptics) {
        Method("IsSupported", [this] { return Settings().value("supported", true); });
        Accept({"PlayPattern", "Vibrate"});
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateHapticsModule(DesktopPlatform& platform) {
    return std::make_unique<HapticsModule>(platform);
}

}  // namespace veltrix::desktop
