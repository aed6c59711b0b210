/*
 * Passes advertising calls on to the native Android modules as static calls by name, and turns the
 * messages they send back into the callbacks stored in the provider. `Initialize` starts the ads
 * module, whose ready message comes later through `OnNativeMessage`. Until then banner areas are
 * queued and their height is worked out here; from then on the module is asked. The ads and
 * cross-promotion modules are started separately, but their messages arrive at the same listener.
 */
#include "platform/ads/AdsProviderAndroid.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Screen.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[ads]");

namespace {

template <class Result = void>
Result CallAds(std::string_view method, const auto&... arguments) {
    return AndroidInvoker::CallStatic<Result>(AndroidModule::Ads, method, kLogTag, arguments...);
}

/// A state comes as its name or as its number.
template <class State>
void ForwardState(const std::string& data, const Callback<State>& callback) {
    // The number is tried first, then the enumerator's name; a text that is neither ends here
    // without a callback.
    const std::string text = NativeMessage(data).Text("state");
    if (const auto number = ParseInt(text)) {
        callback(static_cast<State>(*number));
    } else if (const auto state = ParseEnum<State>(text)) {
        callback(*state);
    }
}

}  // namespace

void AdsProviderAndroid::Initialize(bool debugLogs) {
    // The listener goes in before the start call, so a message sent during that call already finds
    // it.
    QuilDispatcher::RegisterListener({this, &AdsProviderAndroid::OnNativeMessage});
    CallAds("AdsInit", debugLogs ? std::string_view(R"({"logs":True})") : kNativeLogSettings);
}

void AdsProviderAndroid::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KASdkInitialized") {
        OnSdkInitialized();
    } else if (message == "KAInterstitialStateChanged") {
        ForwardState(data, _interstitialStateChanged);
    } else if (message == "KARewardedStateChanged") {
        ForwardState(data, _rewardedStateChanged);
    } else if (message == "KCrossPromoCallbackChanged") {
        ForwardState(data, _crossPromoStateChanged);
    } else if (message == "KAAdsStatusChanged") {
        const NativeMessage status(data);
        _adsStatusChanged(
            {status.Flag("banner_enabled"), status.Flag("interstitial_enabled"), status.Flag("rewarded_enabled")});
    }
}

void AdsProviderAndroid::OnSdkInitialized() {
    // The exchange lets only the first ready message through. It also raises the flag before the
    // callback runs, so a banner area set from inside the callback goes to the module instead of
    // the queue.
    if (std::exchange(_isInitialized, true)) return;
    _initialized();
    // The list is emptied before the loop and the flag is already up, so these calls reach the
    // module and add nothing to the queue.
    for (const Rect& rect : std::exchange(_earlyBannerRects, {})) SetBannerNormalizedRect(rect, false);
}

void AdsProviderAndroid::SetBannerEnable(bool isEnabled) {
    CallAds(isEnabled ? "EnableBanner" : "DisableBanner");
}

void AdsProviderAndroid::SetInterstitialEnable(bool isEnabled) {
    CallAds(isEnabled ? "EnableInterstitial" : "DisableInterstitial");
}

void AdsProviderAndroid::SetRewardedEnable(bool isEnabled) {
    CallAds(isEnabled ? "EnableRewarded" : "DisableRewarded");
}

void AdsProviderAndroid::SetCrossPromoEnable(bool isEnabled) {
    // Switching off sends nothing, and because of the short circuit it does not use up the flag
    // either: the first switch-on still starts the module, and later ones do nothing.
    if (!isEnabled || std::exchange(_isCrossPromoInitialized, true)) return;
    AndroidInvoker::CallStatic(AndroidModule::CrossPromo, "CrossPromoInit", kLogTag);
}

void AdsProviderAndroid::SetBannerNormalizedRect(const Rect& rect, bool) {
    // Only the height of the area is used, turned into pixels: 0.125 of a 2000 pixel screen gives
    // 250.
    const int32_t maxHeight = RoundToInt(rect.height * static_cast<float>(Screen::Height()));
    if (_isInitialized) {
        _maxBannerHeight = CallAds<int32_t>("GetBannerHeight", maxHeight);
    } else {
        _maxBannerHeight = maxHeight;
        _earlyBannerRects.push_back(rect);
    }
}

int32_t AdsProviderAndroid::GetBannerHeight() const {
    // A stored height, even 0, is returned without a native call. Without one, the answer is 0
    // until the module is ready.
    if (_maxBannerHeight) return *_maxBannerHeight;
    return _isInitialized ? CallAds<int32_t>("GetBannerHeight") : 0;
}

void AdsProviderAndroid::ShowBanner(QuilBannerPosition position, const std::string& placement,
                                    std::optional<int32_t> inset) {
    // An inset given by the caller wins, even 0. Otherwise a bottom banner may take the lower edge
    // of the safe area, rounded up so that 33.2 becomes 34 and no part of a pixel is lost.
    if (!inset) {
        const bool avoidsUnsafeArea = position == QuilBannerPosition::bottom && _safeAreaBannerEnabled;
        inset = avoidsUnsafeArea ? CeilToInt(core::ScreenUtils::SafeArea().y) : 0;
    }
    CallAds("ShowBanner", placement, ToUpper(EnumName(position)), *inset);
    // Reports the request, not a banner on screen: the native call returns nothing.
    _bannerShowHideCall(true);
}

void AdsProviderAndroid::HideBanner() {
    CallAds("HideBanner");
    _bannerShowHideCall(false);
}

bool AdsProviderAndroid::IsInterstitialReady(const std::string& placement) const {
    return CallAds<bool>("IsInterstitialReady", placement);
}

bool AdsProviderAndroid::IsRewardedReady(const std::string& placement) const {
    return CallAds<bool>("IsRewardedCached", placement);
}

bool AdsProviderAndroid::ShowInterstitial(const std::string& placement) {
    return CallAds<bool>("ShowInterstitial", placement);
}

bool AdsProviderAndroid::ShowRewardedVideo(const std::string& placement) {
    return CallAds<bool>("ShowRewarded", placement);
}

bool AdsProviderAndroid::ShowCrossPromo() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::CrossPromo, "CrossPromoShow", kLogTag);
}

void AdsProviderAndroid::SetLevelAttempt(int32_t attempt) {
    CallAds("SetLevelAttempt", attempt);
}

void AdsProviderAndroid::ShowMaxMediationDebugger() {
    CallAds("ShowMaxMediationDebugger");
}

}  // namespace veltrix::platform
