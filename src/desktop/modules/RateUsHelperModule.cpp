#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "desktop/overlays/RatingOverlay.h"

namespace veltrix::desktop {
namespace {

/// The rating dialog that reports nothing. With no store page to open, that request shows the dialog too.
class RateUsHelperModule : public NativeModule {
public:
    explicit RateUsHelperModule(DesktopPlatform& host) : NativeModule(host, platform::native_class::kRateUsHelper) {
        Method("ShowRateUsDialog", [this] { Show(); });
        Method("OpenAppInPlayStore", [this](const std::string&) { Show(); });
    }

private:
    void Show() { _platform.Overlays().Show(RatingOverlay({this, &RateUsHelperModule::OnRated})); }

    void OnRated(int stars) {
        MutableState()["stars"] = stars;
        SaveState();
    }
};

}  // namespace

std::unique_ptr<NativeModule> CreateRateUsHelperModule(DesktopPlatform& platform) {
    return std::make_unique<RateUsHelperModule>(platform);
}

}  // namespace veltrix::desktop
