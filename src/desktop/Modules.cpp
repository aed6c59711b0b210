/*
 * Builds the module list by calling one factory per module, each declared by the macro right where
 * it is called, so no header has to name them.
 */
#include "desktop/Modules.h"

#include "desktop/NativeModule.h"

// Each module is one file in modules/ that defines its factory, and one line below.
#define VELTRIX_MODULE(Name)                                              \
    std::unique_ptr<NativeModule> Create##Name##Module(DesktopPlatform&); \
    modules.push_back(Create##Name##Module(platform))

namespace veltrix::desktop {

// The order of the lines matters: DesktopPlatform::Tell walks the list from front to back. The
// macro relies on the local names `modules` and `platform`, and it expands to two statements, so
// it cannot be the unbraced body of an `if`.
std::vector<std::unique_ptr<NativeModule>> CreateModules(DesktopPlatform& platform) {
    std::vector<std::unique_ptr<NativeModule>> modules;
    VELTRIX_MODULE(WrapperHost);
    VELTRIX_MODULE(EnginePlugin);
    VELTRIX_MODULE(BuildConfig);
    VELTRIX_MODULE(Lifecycle);
    VELTRIX_MODULE(Consent);
    VELTRIX_MODULE(Id);
    VELTRIX_MODULE(Config);
    VELTRIX_MODULE(Ab);
    VELTRIX_MODULE(Analytics);
    VELTRIX_MODULE(Metrics);
    VELTRIX_MODULE(Crash);
    VELTRIX_MODULE(Stability);
    VELTRIX_MODULE(Utils);
    VELTRIX_MODULE(ScreenInsets);
    VELTRIX_MODULE(Orientation);
    VELTRIX_MODULE(DeviceUtils);
    VELTRIX_MODULE(Haptics);
    VELTRIX_MODULE(Notifications);
    VELTRIX_MODULE(AppUpdate);
    VELTRIX_MODULE(Ads);
    VELTRIX_MODULE(CrossPromo);
    VELTRIX_MODULE(Rate);
    VELTRIX_MODULE(RateUsHelper);
    VELTRIX_MODULE(HelpDesk);
    VELTRIX_MODULE(GameService);
    VELTRIX_MODULE(Store);
    return modules;
}

}  // namespace veltrix::desktop
