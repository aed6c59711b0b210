/*
 * Registers samples that call static methods of the native modules for ads, support, consent and
 * rating through the desktop platform. Calling and Ad don't touch the platform themselves: they
 * return openers that hold the module, the method and the arguments, and do their work when the
 * sample is opened. Both kinds of opener clear the overlays first, so what an earlier sample left
 * up doesn't cover the new one.
 */
#include <nlohmann/json.hpp>

#include "desktop/DesktopPlatform.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "driver/Sample.h"
#include "engine/scene/Screen.h"

namespace veltrix::driver {
namespace {

using desktop::DesktopPlatform;

void CloseOverlays() {
    // Closing the top overlay changes which one is on top, so the id is asked for anew on each
    // pass. The banner is hidden by a call of its own after the loop.
    desktop::OverlayHost& overlays = DesktopPlatform::Current().Overlays();
    while (overlays.IsOpen()) overlays.Close(overlays.Top()->id);
    overlays.HideBanner();
}

template <class... Args>
Sample::Opener Calling(const char* module, const char* method, Args... arguments) {
    // The capture is by copy because the opener runs long after this function has returned. Text
    // arguments are copied as bare pointers, so they have to be literals or otherwise outlive the
    // sample table.
    return [=](Driver&) {
        CloseOverlays();
        DesktopPlatform::Current().Module(module).CallStatic(method, arguments...);
    };
}

/// Switches the format on and shows it without waiting out the pause between ads.
template <class... Args>
Sample::Opener Ad(const char* moduleName, const char* enable, const char* show, Args... arguments) {
    return [=](Driver& driver) {
        CloseOverlays();
        desktop::NativeModule& module = DesktopPlatform::Current().Module(moduleName);
        module.CallStatic(enable);
        module.Configure({{"interval", 0}});
        const bool isAccepted = module.CallStatic<bool>(show, arguments...);
        // The zero interval is replaced before the result is looked at, so a refused ad, which
        // throws below, doesn't leave it in place for later samples.
        module.Configure({{"interval", nullptr}});
        if (!isAccepted) throw std::runtime_error("no ad is available");
        driver.Step();
    };
}

void OpenBanner(Driver& driver) {
    Calling("Ads", "EnableBanner")(driver);
    // This second opener clears the overlays and hides the banner again before it shows one. The
    // offset is scaled to the screen: 16 becomes 32 at a scale of 2.
    Calling("Ads", "ShowBanner", "sample", "BOTTOM", RoundToInt(16 * Screen::Scale()))(driver);
}

const Sample kSamples[] = {
    {"banner", OpenBanner},
    {"interstitial", Ad("Ads", "EnableInterstitial", "ShowInterstitial", "sample")},
    {"rewarded", Ad("Ads", "EnableRewarded", "ShowRewarded", "sample")},
    {"cross_promo", Ad("CrossPromo", "CrossPromoInit", "CrossPromoShow")},
    {"ads_debugger", Calling("Ads", "ShowMaxMediationDebugger")},
    {"help_center", Calling("Zendesk", "ShowHelpCenter", "")},
    {"help_tickets", Calling("Zendesk", "ShowUserTickets", "")},
    {"help_request", Calling("Zendesk", "StartNewRequest", "")},
    {"privacy_rights", Calling("Consent", "ShowPrivacySettings")},
    {"privacy_preferences", Calling("Consent", "ShowPrivacyPreferences")},
    {"privacy_policy", Calling("Consent", "ShowPrivacyPolicy")},
    {"terms", Calling("Consent", "ShowTerms")},
    {"rating", Calling("RateUsHelper", "ShowRateUsDialog")},
};

}  // namespace
}  // namespace veltrix::driver
