/*
 * Reports the free disk space, or the number in the settings if there is one.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"

namespace veltrix::desktop {
namespace {

/// Free space on the disk that holds the game's data.
class StabilityModule : public NativeModule {
public:
    explicit StabilityModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Stability) {
        // The disk is asked at every call, even when the setting wins, so the answer follows
        // changes.
        Method("GetAvailableDiskMemoryBytes", [this] { return Settings().value("free_bytes", FreeBytes()); });
    }

private:
    int64_t FreeBytes() const {
        std::error_code error;
        // The overload with an error code does not throw; a failed query gives 0. The available
        // figure is the space an ordinary process may use, which can be less than all free space.
        const auto space = std::filesystem::space(_platform.Folder(), error);
        return error ? 0 : static_cast<int64_t>(space.available);
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateStabilityModule(DesktopPlatform& platform) {
    return std::make_unique<StabilityModule>(platform);
}

}  // namespace veltrix::desktop
