#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Updates come from the package manager, so none is ever waiting unless the "ready" setting says so.
class AppUpdateModule : public NativeModule {
public:
    explicit AppUpdateModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::AppUpdatePlugin) {
        Method("IsUpdateReadyToInstall", [this] { return IsReady(); });
        Method("InstallUpdate", [this] { return IsReady(); });
    }

private:
    bool IsReady() const { return Settings().value("ready", false); }
};

}  // namespace

std::unique_ptr<NativeModule> CreateAppUpdateModule(DesktopPlatform& platform) {
    return std::make_unique<AppUpdateModule>(platform);
}

}  // namespace veltrix::desktop
