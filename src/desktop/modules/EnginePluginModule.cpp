#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// The status bar, which a window does not have, and the system volume, which is the mixer's business.
class EnginePluginModule : public NativeModule {
public:
    explicit EnginePluginModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::EnginePlugin) {
        Accept({"ShowStatusBar", "HideStatusBar"});
        Method("isStreamMute", [this](int32_t) { return Volume() == 0; });
        Method("getStreamVolume", [this](int32_t) { return Volume(); });
    }

private:
    static constexpr int32_t kFullVolume = 15;

    int32_t Volume() const { return Settings().value("volume", kFullVolume); }
};

}  // namespace

std::unique_ptr<NativeModule> CreateEnginePluginModule(DesktopPlatform& platform) {
    return std::make_unique<EnginePluginModule>(platform);
}

}  // namespace veltrix::desktop
