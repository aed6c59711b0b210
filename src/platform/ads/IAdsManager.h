#pragma once

#include <optional>
#include <string>

#include "core/container/IKInitialize.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/ads/AdState.h"

namespace veltrix::platform {

using AdStateEventHandler = Callback<AdState>;
using CrossPromoEventHandler = Callback<CrossPromoState>;

/// The calls that go on to the native ads module.
class IAdsImplementation {
public:
    virtual ~IAdsImplementation() = default;

    /// Tells the module how much room the banner has: a rectangle in fractions of the screen.
    virtual void SetBannerNormalizedRect(const Rect& rect, bool force) = 0;
    /// In pixels.
    virtual int32_t GetBannerHeight() const = 0;
    /// Without an inset (in pixels), a bottom banner keeps out of the unsafe area if `SetSafeAreaBannerEnabled` says
    /// so.
    virtual void ShowBanner(QuilBannerPosition position, const std::string& placement,
                            std::optional<int32_t> inset = std::nullopt) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsInterstitialReady(const std::string& placement) const = 0;
    virtual bool IsRewardedReady(const std::string& placement) const = 0;
    /// These answer whether the ad is on its way; its states come through the manager's events.
    virtual bool ShowInterstitial(const std::string& placement) = 0;
    virtual bool ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool ShowCrossPromo() = 0;

    virtual void SetLevelAttempt(int32_t attempt) = 0;
    virtual void ShowMaxMediationDebugger() = 0;
};

/// The game's one door to advertising. All events and callbacks run on the main thread.
class IAdsManager : public IAdsImplementation, public virtual core::IKInitialize {
public:
    // The game's switch for each format. All start off, and setting one throws until the manager is initialised.
    virtual bool IsBannerEnable() const = 0;
    virtual bool IsInterstitialEnable() const = 0;
    virtual bool IsRewardedEnable() const = 0;
    virtual bool IsCrossPromoEnable() const = 0;
    virtual void SetBannerEnable(bool isEnabled) = 0;
    virtual void SetInterstitialEnable(bool isEnabled) = 0;
    virtual void SetRewardedEnable(bool isEnabled) = 0;
    virtual void SetCrossPromoEnable(bool isEnabled) = 0;

    // The native module's own switches: false until it reports them. They do not gate the manager's calls.
    virtual bool IsNativeBannerEnabled() const = 0;
    virtual bool IsNativeInterstitialEnabled() const = 0;
    virtual bool IsNativeRewardedEnabled() const = 0;
    virtual bool IsNativeCrossPromoEnabled() const = 0;

    virtual bool IsBannerShown() const = 0;
    virtual bool IsInterstitialShown() const = 0;
    virtual bool IsRewardedShown() const = 0;
    virtual bool IsCrossPromoShown() const = 0;

    using IAdsImplementation::ShowCrossPromo;
    using IAdsImplementation::ShowInterstitial;
    using IAdsImplementation::ShowRewardedVideo;
    /// The callback gets every state of this ad up to one that `IsClosedOrNotShown`, or noads at once when refused.
    virtual void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) = 0;
    virtual void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) = 0;
    virtual void ShowCrossPromo(CrossPromoEventHandler callback) = 0;

    virtual bool SafeAreaBannerEnabled() const = 0;
    virtual void SetSafeAreaBannerEnabled(bool isEnabled) = 0;

    Event<bool> ModuleBannerEnableChanged;
    Event<bool> ModuleInterstitialEnableChanged;
    Event<bool> ModuleRewardedEnableChanged;
    Event<bool> ModuleCrossPromoEnableChanged;

    Event<AdState> InterstitialStateChanged;
    Event<AdState> RewardedStateChanged;
    Event<CrossPromoState> CrossPromoStateChanged;
    /// True when the banner was asked to show.
    Event<bool> BannerShowHideCall;
};

}  // namespace veltrix::platform
