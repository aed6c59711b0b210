/*
 * Answers the "DEBUG" query from the "debug" setting, which is read again at each call and counts
 * as false while it is absent.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// The constants of the application's build.
class BuildConfigModule : public NativeModule {
public:
    explicit BuildConfigModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kBuildConfig) {
        Method("DEBUG", [this] { return Settings().value("debug", false); });
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateBuildConfigModule(DesktopPlatform& platform) {
    return std::make_unique<BuildConfigModule>(platform);
}

}  // namespace veltrix::desktop
