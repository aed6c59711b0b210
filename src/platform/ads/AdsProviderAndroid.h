#pragma once

#include <memory>

#include "platform/ads/IAdsManager.h"

namespace veltrix::platform {

/// The native module's own switches.
struct NativeAdsStatus {
    bool bannerEnabled = false;
    bool interstitialEnabled = false;
    bool rewardedEnabled = false;
};

/// What the ads manager sets up and switches on the native side; the shows and the banner are `IAdsImplementation`.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void SetBannerEnable(bool isEnabled) = 0;
    virtual void SetInterstitialEnable(bool isEnabled) = 0;
    virtual void SetRewardedEnable(bool isEnabled) = 0;
    virtual void SetCrossPromoEnable(bool isEnabled) = 0;

    virtual void SetInterstitialStateChanged(AdStateEventHandler callback) = 0;
    virtual void SetRewardedStateChanged(AdStateEventHandler callback) = 0;
    virtual void SetCrossPromoStateChanged(CrossPromoEventHandler callback) = 0;
    virtual void SetBannerShowHideCall(Callback<bool> callback) = 0;
    virtual void SetAdsStatusChanged(Callback<const NativeAdsStatus&> callback) = 0;

    /// Called on the main thread once the native module is ready.
    virtual const Action& Initialized() const = 0;
    virtual void SetInitialized(Action callback) = 0;

    /// Listens to the native module and starts it, its calls logged when `debugLogs` is on.
    virtual void Initialize(bool debugLogs) = 0;
};

/// Calls the native ads and cross-promotion modules, and turns their messages into callbacks.
class AdsProviderAndroid final : public Object, public IAdsProvider, public IAdsImplementation {
public:
    void SetBannerEnable(bool isEnabled) override;
    void SetInterstitialEnable(bool isEnabled) override;
    void SetRewardedEnable(bool isEnabled) override;
    void SetCrossPromoEnable(bool isEnabled) override;

    void SetInterstitialStateChanged(AdStateEventHandler callback) override {
        _interstitialStateChanged = std::move(callback);
    }
    void SetRewardedStateChanged(AdStateEventHandler callback) override { _rewardedStateChanged = std::move(callback); }
    void SetCrossPromoStateChanged(CrossPromoEventHandler callback) override {
        _crossPromoStateChanged = std::move(callback);
    }
    void SetBannerShowHideCall(Callback<bool> callback) override { _bannerShowHideCall = std::move(callback); }
    void SetAdsStatusChanged(Callback<const NativeAdsStatus&> callback) override {
        _adsStatusChanged = std::move(callback);
    }
    const Action& Initialized() const override { return _initialized; }
    void SetInitialized(Action callback) override { _initialized = std::move(callback); }

    void Initialize(bool debugLogs) override;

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

    Action _initialized;
    AdStateEventHandler _interstitialStateChanged;
    AdStateEventHandler _rewardedStateChanged;
    CrossPromoEventHandler _crossPromoStateChanged;
    Callback<bool> _bannerShowHideCall;
    Callback<const NativeAdsStatus&> _adsStatusChanged;
    bool _isInitialized = false;
    bool _isCrossPromoInitialized = false;
    bool _safeAreaBannerEnabled = false;
    std::optional<int32_t> _maxBannerHeight;
    /// The banner areas that came before the module was ready, each to be repeated then, in order.
    std::vector<Rect> _earlyBannerRects;
};

/// Makes the provider of this platform.
struct AdsProviderFactory {
    static std::unique_ptr<AdsProviderAndroid> Create() { return std::make_unique<AdsProviderAndroid>(); }
};

}  // namespace veltrix::platform
