#pragma once

#include "core/container/IKUnload.h"
#include "core/container/KInitializeBase.h"
#include "platform/ads/IAdsManager.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

/// A window that the cross-promotion may cover.
class ICrossPromoPlacement {
public:
    virtual ~ICrossPromoPlacement() = default;

    virtual bool IsReadyForCrossPromo() const = 0;
};

/// Makes one attempt a session to show the cross-promotion.
class CrossPromoManager final : public core::KInitializeBase, public core::IKUnload {
public:
    CrossPromoManager();

    bool CanShowCrossPromo() const;
    /// Uses up the session's attempt, whether or not anything is shown.
    void TryShowCrossPromo();
    void DoNotShowInThisSession();

    bool IsUnloaded() const override { return _isUnloaded; }
    void Unload() override;

private:
    static constexpr char kLogTag[] = "[crosspromo]";

    void OnInitialize() override;
    void OnAdsManagerReady(platform::IAdsManager& adsManager);
    void OnSessionStateChanged(platform::QuilSessionState state);

    /// Null until the ads manager is ready.
    Ref<platform::IAdsManager> _adsManager;
    Ref<platform::IQuilAppController> _quilAppController;
    bool _isUnloaded = false;
};

}  // namespace veltrix::game_services
