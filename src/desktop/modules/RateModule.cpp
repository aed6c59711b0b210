/*
 * Opens the rating dialog after a delay chosen by the game and reports its course in messages. An
 * accepted request leads to "shown", then to "rated" or "canceled", and last to "closed". Two
 * flags carry the state between these steps.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/OverlayHost.h"
#include "desktop/overlays/RatingOverlay.h"
#include "engine/scene/Routine.h"

namespace veltrix::desktop {
namespace {

constexpr const char* kMessage = "KRDialogStateChanged";

/// The rating dialog that reports what became of it.
class RateModule : public NativeModule {
public:
    explicit RateModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Rate) {
        Accept({"RateInit"});
        Method("RateDialogShow", [this](const std::string& json) {
            if (_isShowing || !Settings().value("available", true)) return false;
            // Set when the request is accepted, not when the dialog appears, so a second request
            // during the delay is refused. A delay of 1500 ms becomes 1.5 seconds.
            _isShowing = true;
            CallAfterRealSeconds(ObjectFromText(json).value("show_delay_ms", 0.0f) / 1000, {this, &RateModule::Show});
            return true;
        });
    }

private:
    void Show() {
        // Clears the result of an earlier dialog, which would otherwise turn a cancelled one into
        // "rated".
        _isRated = false;
        SendState(kMessage, "shown");
        _platform.Overlays().Show(RatingOverlay({this, &RateModule::OnRated}, {this, &RateModule::OnClosed}));
    }

    void OnRated(int stars) {
        _isRated = true;
        MutableState()["stars"] = stars;
        SaveState();
    }

    void OnClosed() {
        // Cleared before the messages go out, so that a new request made in answer to them is
        // accepted.
        _isShowing = false;
        SendState(kMessage, _isRated ? "rated" : "canceled");
        SendState(kMessage, "closed");
    }

    bool _isShowing = false;
    bool _isRated = false;
};

}  // namespace

std::unique_ptr<NativeModule> CreateRateModule(DesktopPlatform& platform) {
    return std::make_unique<RateModule>(platform);
}

}  // namespace veltrix::desktop
