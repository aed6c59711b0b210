/*
 * Answers the game's ad calls with overlay cards and reports their progress in messages. A
 * full-screen request is accepted only while its format is switched on, filled and not blocked by
 * another card. It then goes through Begin, which raises the showing flag and opens the card a
 * frame later, and finishes in End, which lowers the flag, restarts the pacing and reports
 * "closed". The banner stays outside this cycle and goes straight to the overlay host. Readiness
 * is worked out anew for each question, so a changed setting counts from the next call on.
 */
#include "desktop/AdPacing.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "desktop/overlays/AdWords.h"
#include "desktop/overlays/OverlayHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Screen.h"

namespace veltrix::desktop {
namespace {

constexpr const char* kInterstitialMessage = "KAInterstitialStateChanged";
constexpr const char* kRewardedMessage = "KARewardedStateChanged";

/// Shows labelled placeholder cards where a phone would show ads.
class AdsModule : public NativeModule {
public:
    explicit AdsModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::Ads) {
        // The initialized message goes out before the first status, so the game hears that the ads
        // exist before it hears which formats are enabled.
        Method("AdsInit", [this](const std::string&) {
            Send("KASdkInitialized");
            SendStatus();
        });
        Accept({"SetAppScreen", "SetLevelAttempt"});
        // The explicit int64_t matters: the bare -1 would make the answer an int. -1 is what the
        // game gets while the setting is absent.
        Method("GetLastAnrTimeInterval", [this] { return Settings().value<int64_t>("seconds_since_anr", -1); });
        Method("GetLastCrashTimeInterval", [this] { return Settings().value<int64_t>("seconds_since_crash", -1); });
        Method("ShowMaxMediationDebugger", [this] { ShowDebugger(); });

        Method("EnableBanner", [this] { _isBannerOn = true; });
        Method("DisableBanner", [this] {
            _isBannerOn = false;
            _platform.Overlays().HideBanner();
        });
        Method("GetBannerHeight", [] { return BannerHeight(); });
        // This form also remembers the limit, so that ShowBanner later draws no taller than the
        // height promised here. With a scale of 2 the banner wants 100 pixels, and a limit of 80
        // makes both 80.
        Method("GetBannerHeight", [this](int32_t maxHeight) {
            _maxBannerHeight = maxHeight;
            return std::min(BannerHeight(), maxHeight);
        });
        // Any position other than "TOP" means the bottom of the window. A banner that is off or
        // unfilled is skipped without a message.
        Method("ShowBanner", [this](const std::string&, const std::string& position, int32_t inset) {
            if (!_isBannerOn || !IsFilled("banner")) return;
            _platform.Overlays().ShowBanner(position == "TOP", inset, std::min(BannerHeight(), _maxBannerHeight),
                                            Speaker().language);
        });
        Method("HideBanner", [this] { _platform.Overlays().HideBanner(); });

        Method("EnableInterstitial", [this] { _isInterstitialOn = true; });
        Method("DisableInterstitial", [this] { _isInterstitialOn = false; });
        Method("IsInterstitialReady", [this](const std::string&) { return IsInterstitialReady(); });
        // False means that nothing was started and no state message will follow. After true, the
        // outcome arrives in messages.
        Method("ShowInterstitial", [this](const std::string&) {
            return IsInterstitialReady() && Begin(kInterstitialMessage, {this, &AdsModule::ShowInterstitial});
        });

        // The only place that reports "cached". A video that becomes ready later is noticed only
        // by asking IsRewardedCached.
        Method("EnableRewarded", [this] {
            _isRewardedOn = true;
            if (IsRewardedReady()) SendState(kRewardedMessage, "cached");
        });
        Method("DisableRewarded", [this] { _isRewardedOn = false; });
        Method("IsRewardedCached", [this](const std::string&) { return IsRewardedReady(); });
        Method("ShowRewarded", [this](const std::string&) {
            return IsRewardedReady() && Begin(kRewardedMessage, {this, [this] { ShowRewarded(kRewardedSeconds); }});
        });
    }

private:
    static constexpr int kRewardedSeconds = 3;
    static constexpr float kBannerPoints = 50;

    // Points become whole pixels by rounding to the nearest: a scale of 1.5 gives 75.
    static int32_t BannerHeight() { return static_cast<int32_t>(std::lround(kBannerPoints * Screen::Scale())); }

    void OnConfigured(const Json&) override { SendStatus(); }

    void SendStatus() const {
        Send("KAAdsStatusChanged", ToText({{"banner_enabled", Settings().value("banner", true)},
                                           {"interstitial_enabled", Settings().value("interstitial", true)},
                                           {"rewarded_enabled", Settings().value("rewarded", true)}}));
    }

    // The format's name doubles as its settings key, and absent keys count as true, so without
    // settings only the lack of a connection leaves a format unfilled.
    bool IsFilled(const char* format) const {
        return Application::IsOnline() && Settings().value("available", true) && Settings().value(format, true);
    }
    // The flag covers the frame between accepting a request and opening its card, when IsOpen
    // can't yet tell that an ad is on its way.
    bool IsScreenFree() const { return !_isShowing && !_platform.Overlays().IsOpen(); }
    bool IsRewardedReady() const { return _isRewardedOn && IsFilled("rewarded") && IsScreenFree(); }
    // Only interstitials wait for the interval. A rewarded video may start at any time, yet its
    // end restarts the same pacing and so delays the next interstitial.
    bool IsInterstitialReady() const {
        return _isInterstitialOn && IsFilled("interstitial") && IsScreenFree() &&
               _platform.Pacing().IsDue(Settings().value("interval", AdPacing::kIntervalSeconds));
    }

    /// The card comes a frame later, so that the caller has finished with its request before it loses the focus.
    bool Begin(const char* message, Action show) {
        // Leaves before the flag is raised: no card will open, so no End would come to lower it.
        // The pacing is not restarted either.
        if (Settings().value("fail_after_accept", false)) {
            SendState(message, "noads");
            return true;
        }
        _isShowing = true;
        // The closure keeps the bare pointer, so the message name must outlive this call, as the
        // two constants do.
        CallNextFrame({this, [this, message, show] {
                           SendState(message, "shown");
                           show();
                       }});
        return true;
    }

    // The flag and the pacing are settled before "closed" goes out, so whoever reacts to that
    // message already finds the new state.
    void End(const char* message) {
        _isShowing = false;
        ++_finishedAds;
        _platform.Pacing().Restart();
        SendState(message, "closed");
    }

    AdSpeaker Speaker() const { return AdSpeaker::For(_platform.Options().language); }

    void ShowInterstitial() {
        const AdSpeaker say = Speaker();
        _platform.Overlays().Show({
            .id = "interstitial",
            .adLabel = say(&AdWords::adLabel),
            .icon = "campaign",
            .title = say(&AdWords::interstitialTitle),
            .text = say(&AdWords::interstitialText),
            .buttons = {{.name = "Close", .label = say(&AdWords::close), .isPrimary = true}},
            .onClosed = {this,
                         [this] {
                             SendState(kInterstitialMessage, "completed");
                             End(kInterstitialMessage);
                         }},
        });
    }

    // Shows the card again each second under the same id, with 3, 2, 1 and then 0 seconds left. At
    // 0 it reports "completed" and sets no further timer. Closing the card earlier reports
    // "closed" alone, which is how a skipped video differs from an earned one.
    void ShowRewarded(int secondsLeft) {
        const bool isEarned = secondsLeft == 0;
        const AdSpeaker say = Speaker();
        _platform.Overlays().Show({
            .id = "rewarded",
            .adLabel = say(&AdWords::adLabel),
            .icon = isEarned ? "redeem" : "smart_display",
            .title = isEarned ? say(&AdWords::rewardEarned) : say(&AdWords::rewardIn, secondsLeft),
            .text = say(&AdWords::videoText),
            .buttons = {{.name = "Close",
                         .label = say(isEarned ? &AdWords::close : &AdWords::skipReward),
                         .isPrimary = isEarned}},
            .onClosed = {this, [this] { End(kRewardedMessage); }},
        });
        if (isEarned) return SendState(kRewardedMessage, "completed");
        // The timer remembers how many ads had finished when it was set. If ad number 5 is
        // skipped, the count goes from 4 to 5 and the pending timer, still holding 4, does
        // nothing. The showing flag could not tell this, as another video may have started within
        // the same second.
        CallAfterRealSeconds(1, {this, [this, secondsLeft, ad = _finishedAds] {
                                     if (ad == _finishedAds) ShowRewarded(secondsLeft - 1);
                                 }});
    }

    void ShowDebugger() {
        const auto describe = [](bool isOn, bool isReady) { return !isOn ? "Off" : isReady ? "Ready" : "Waiting"; };
        // The rows are worked out before the card opens. Once it is open the screen no longer
        // counts as free, and both full-screen formats would read "Waiting".
        _platform.Overlays().Show({
            .id = "ads_debugger",
            .icon = "bug_report",
            .title = "Ad formats",
            .rows = {{"Banner", describe(_isBannerOn, IsFilled("banner"))},
                     {"Interstitial", describe(_isInterstitialOn, IsInterstitialReady())},
                     {"Rewarded", describe(_isRewardedOn, IsRewardedReady())}},
            .buttons = {{.name = "Close", .label = "Done", .isPrimary = true}},
        });
    }

    bool _isBannerOn = false;
    bool _isInterstitialOn = false;
    bool _isRewardedOn = false;
    bool _isShowing = false;
    /// Tells a skipped video's countdown that its ad is gone.
    int _finishedAds = 0;
    // Until the game names a limit, this value lets the banner's own height win in std::min.
    int32_t _maxBannerHeight = std::numeric_limits<int32_t>::max();
};

}  // namespace

std::unique_ptr<NativeModule> CreateAdsModule(DesktopPlatform& platform) {
    return std::make_unique<AdsModule>(platform);
}

}  // namespace veltrix::desktop
