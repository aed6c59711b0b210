#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "platform/ads/AdsProviderAndroid.h"

namespace veltrix::platform {

/// An optional hook around every interstitial and rewarded video.
class IAdsScreenRotator {
public:
    virtual ~IAdsScreenRotator() = default;

    virtual void BeforeShowCall() = 0;
    virtual void OnAdsStateChanged(AdState state) = 0;
};

/// The wrapper of the native ads modules, initialised when they report themselves ready.
///
/// An ad is over at any state that `IsClosedOrNotShown`: one that was accepted can still end in noads or idle.
class AdsManager : public core::KInitializeBase, public IAdsManager {
public:
    explicit AdsManager(Ref<IAdsScreenRotator> screenRotator = nullptr);

    bool IsBannerEnable() const override { return _banner.isEnabled; }
    bool IsInterstitialEnable() const override { return _interstitial.isEnabled; }
    bool IsRewardedEnable() const override { return _rewarded.isEnabled; }
    bool IsCrossPromoEnable() const override { return _crossPromo.isEnabled; }
    void SetBannerEnable(bool isEnabled) override;
    void SetInterstitialEnable(bool isEnabled) override;
    void SetRewardedEnable(bool isEnabled) override;
    void SetCrossPromoEnable(bool isEnabled) override;

    bool IsNativeBannerEnabled() const override { return _banner.isNativeEnabled; }
    bool IsNativeInterstitialEnabled() const override { return _interstitial.isNativeEnabled; }
    bool IsNativeRewardedEnabled() const override { return _rewarded.isNativeEnabled; }
    bool IsNativeCrossPromoEnabled() const override { return _crossPromo.isNativeEnabled; }

    bool IsBannerShown() const override { return _banner.isShown; }
    bool IsInterstitialShown() const override { return _interstitial.isShown; }
    bool IsRewardedShown() const override { return _rewarded.isShown; }
    bool IsCrossPromoShown() const override { return _crossPromo.isShown; }

    bool SafeAreaBannerEnabled() const override { return _provider->SafeAreaBannerEnabled(); }
    void SetSafeAreaBannerEnabled(bool isEnabled) override { _provider->SetSafeAreaBannerEnabled(isEnabled); }
    void SetBannerNormalizedRect(const Rect& rect, bool force) override;
    int32_t GetBannerHeight() const override { return _provider->GetBannerHeight(); }
    void ShowBanner(QuilBannerPosition position, const std::string& placement,
                    std::optional<int32_t> inset = std::nullopt) override;
    void HideBanner() override;

    bool IsInterstitialReady(const std::string& placement) const override;
    bool IsRewardedReady(const std::string& placement) const override;
    bool ShowInterstitial(const std::string& placement) override;
    bool ShowRewardedVideo(const std::string& placement) override;
    bool ShowCrossPromo() override;
    void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) override;
    void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) override;
    void ShowCrossPromo(CrossPromoEventHandler callback) override;

    void SetLevelAttempt(int32_t attempt) override { _provider->SetLevelAttempt(attempt); }
    void ShowMaxMediationDebugger() override { _provider->ShowMaxMediationDebugger(); }

protected:
    void OnInitialize() override;
    virtual void OnNativeModuleInitialized() {}

private:
    struct FormatStatus {
        bool isEnabled = false;
        bool isNativeEnabled = false;
        bool isShown = false;
    };

    /// The caller who waits for the states of one show.
    template <class State>
    struct PendingShow {
        /// Null when nobody waits.
        const FormatStatus* format = nullptr;
        Callback<State> callback;
    };

    /// Whether the game's switch changed.
    bool SetEnable(FormatStatus& format, bool isEnabled);
    bool CanShow(const FormatStatus& format) const { return format.isEnabled && IsInitialized(); }

    template <class State>
    void Request(PendingShow<State>& pending, const FormatStatus& format, const Callback<State>& callback,
                 const std::function<bool()>& show);
    template <class State>
    void ChangeState(PendingShow<State>& pending, FormatStatus& format, const Event<State>& changed, State state);

    /// The native calls of "[ads]" are not logged in the product.
    static constexpr bool kDebugLogs = false;

    void OnProviderInitialized();
    void OnAdsStatusChanged(const NativeAdsStatus& status);
    void OnInterstitialStateChanged(AdState state);
    void OnRewardedStateChanged(AdState state);
    void OnCrossPromoStateChanged(CrossPromoState state);

    Ref<IAdsScreenRotator> _screenRotator;
    // Made by the factory at construction rather than at initialisation: the manager is bound in the wrapper context by
    // its constructor, and the banner area, its height and the safe-area switch may be asked for from then on; made
    // later, the provider would be null for those calls and they would crash. Initialisation sets it up and starts it.
    const std::unique_ptr<AdsProviderAndroid> _provider = AdsProviderFactory::Create();
    FormatStatus _banner;
    FormatStatus _interstitial;
    FormatStatus _rewarded;
    FormatStatus _crossPromo;
    PendingShow<AdState> _currentAd;
    PendingShow<CrossPromoState> _currentCrossPromo;
    Action _showBannerAfterInit;
};

}  // namespace veltrix::platform
