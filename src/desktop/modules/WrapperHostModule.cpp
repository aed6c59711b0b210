/*
 * Hands the game's message handler over to the platform, which keeps the link between the two in
 * one place.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Takes the proxy through which every other module answers.
class WrapperHostModule : public NativeModule {
public:
    explicit WrapperHostModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::WrapperAndroid) {
        // The first argument is accepted to match the call but is not used.
        Method("SetEngineMessageHandler", [this](const std::string&, const platform::JavaMessageHandler& handler) {
            _platform.SetMessageHandler(handler);
        });
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateWrapperHostModule(DesktopPlatform& platform) {
    return std::make_unique<WrapperHostModule>(platform);
}

}  // namespace veltrix::desktop
