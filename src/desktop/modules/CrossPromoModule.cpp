/*
 * Shows a single promotion card on request and reports "shown" and "closed". An accepted request
 * raises the showing flag and opens the card on the next frame; closing the card lowers the flag
 * and restarts the pacing shared with the ads.
 */
#include "desktop/AdPacing.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/AdWords.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"

namespace veltrix::desktop {
namespace {

constexpr const char* kMessage = "KCrossPromoCallbackChanged";

/// A placeholder for the promotion of another game. It is paced together with the interstitials.
class CrossPromoModule : public NativeModule {
public:
    explicit CrossPromoModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::CrossPromo) {
        Method("CrossPromoInit", [this] { _isStarted = true; });
        // False means that no card and no message will follow. The flag goes up at once rather
        // than with the card, so a second request in the same frame is refused.
        Method("CrossPromoShow", [this] {
            if (!IsReady()) return false;
            _isShowing = true;
            CallNextFrame({this, &CrossPromoModule::Show});
            return true;
        });
    }

private:
    // The interval is measured on the common pacing, so a finished interstitial or rewarded video
    // puts off the promotion too, just as a promotion puts off the next interstitial.
    bool IsReady() const {
        return _isStarted && !_isShowing && !_platform.Overlays().IsOpen() && Application::IsOnline() &&
               Settings().value("available", true) &&
               _platform.Pacing().IsDue(Settings().value("interval", AdPacing::kIntervalSeconds));
    }

    void Show() {
        SendState(kMessage, "shown");
        const AdSpeaker say = AdSpeaker::For(_platform.Options().language);
        _platform.Overlays().Show({
            .id = "cross_promo",
            .adLabel = say(&AdWords::adLabel),
            .icon = "extension",
            .title = say(&AdWords::promoTitle),
            .text = say(&AdWords::promoText),
            .buttons = {{.name = "Close", .label = say(&AdWords::close), .isPrimary = true}},
            .onClosed = {this, &CrossPromoModule::OnClosed},
        });
    }

    void OnClosed() {
        // All state is settled before the message, so a game that reacts to "closed" by asking for
        // another card is judged by the new interval.
        _isShowing = false;
        _platform.Pacing().Restart();
        SendState(kMessage, "closed");
    }

    // Until CrossPromoInit has been called, each request to show is refused.
    bool _isStarted = false;
    bool _isShowing = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateCrossPromoModule(DesktopPlatform& platform) {
    return std::make_unique<CrossPromoModule>(platform);
}

}  // namespace veltrix::desktop
