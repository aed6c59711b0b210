#pragma once

#include "platform/ads/IAdsManager.h"

namespace veltrix::platform {

/// The native module's own switches.
struct NativeAdsStatus {
    bool bannerEnabled = false;
    bool interstitialEnabled = false;
    bool rewardedEnabled = false;
};

/// Calls the native ads and cross-promotion modules, and turns their messages into callbacks.
class AdsProviderAndroid : public Object, public IAdsImplementation {
public:
    struct Callbacks {
        Action initialized;
        AdStateEventHandler interstitialStateChanged;
        AdStateEventHandler rewardedStateChanged;
        CrossPromoEventHandler crossPromoStateChanged;
        Callback<bool> bannerShowHideCall;
        Callback<const NativeAdsStatus&> adsStatusChanged;
    };

    void Initialize(Callbacks callbacks);

    void SetBannerEnable(bool isEnabled);
    void SetInterstitialEnable(bool isEnabled);
    void SetRewardedEnable(bool isEnabled);
    void SetCrossPromoEnable(bool isEnabled);

    bool SafeAreaBannerEnabled() const { return _safeAreaBannerEnabled; }
    void SetSafeAreaBannerEnabled(bool isEnabled) { _safeAreaBannerEnabled = isEnabled; }

    void SetBannerNormalizedRect(const Rect& rect, bool force) override;
    int32_t GetBannerHeight() const override;
    void ShowBanner(QuilBannerPosition position, const std::string& placement, std::optional<int32_t> inset) override;
    void HideBanner() override;
    bool IsInterstitialReady(const std::string& placement) const override;
    bool IsRewardedReady(const std::string& placement) const override;
    bool ShowInterstitial(const std::string& placement) override;
    bool ShowRewardedVideo(const std::string& placement) override;
    bool ShowCrossPromo() override;
    void SetLevelAttempt(int32_t attempt) override;
    void ShowMaxMediationDebugger() override;

private:
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnSdkInitialized();

    Callbacks _callbacks;
    bool _isInitialized = false;
    bool _isCrossPromoInitialized = false;
    bool _safeAreaBannerEnabled = false;
    std::optional<int32_t> _maxBannerHeight;
    /// The banner areas that came before the module was ready, each to be repeated then, in order.
    std::vector<Rect> _earlyBannerRects;
};

}  // namespace veltrix::platform
