#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/ads/IAdsManager.h"

namespace veltrix::game_services {

/// Keeps the ads manager's switches in step with the player's ad-free state, and tells it how many levels were tried.
class AdsStateHandler final : public core::KInitializeBase {
public:
    AdsStateHandler();

private:
    static constexpr char kLogTag[] = "[ads_client]";

    void OnInitialize() override;
    void ApplyAdsState();
    void OnLevelsAttemptsCountChanged(uint32_t total);

    Ref<platform::IAdsManager> _adsManager;
};

}  // namespace veltrix::game_services
