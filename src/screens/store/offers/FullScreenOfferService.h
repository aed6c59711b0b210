/*
 * Declares the service that promotes store offers over the whole screen, at set placements or at
 * the player's request. Each public call ends in LoadAndOpen when there is an offer to show, and
 * Open follows once the bundle is there.
 */
#pragma once

#include "core/container/KInitializeBase.h"
#include "game_data/store/StoreFrontItemData.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "platform/ads/AdState.h"

namespace veltrix::game_data {
class ConfigGroups;
}

namespace veltrix::screens {

class StoreFrontController;

/// Decides when an offer takes the whole screen, and opens it.
class FullScreenOfferService final : public core::KInitializeBase, public game_services::IFullScreenOfferService {
public:
    // Names the pause between automatic rotation offers; the readiness check and the start of
    // tracking must use the same key.
    static constexpr const char* kOffersFullscreenTimerKey = "offers_fullscreen_timer";

    FullScreenOfferService();

    // Returns true when an offer is on its way; on false, onClose has already been called.
    bool TryShowPromoForPlacement(game_services::PromoPlacement placement, Action onClose = {}) override;
    void ShowRemoveAdsPromo() override;
    void TryShowCurrentRotationOffer() override;

private:
    using ImpressionState = game_services::InAppScreenImpressionState;

    void OnInitialize() override;
    void OnInterstitialStateChanged(platform::AdState state);
    bool ArePromotionsAllowed() const;
    bool IsRemoveAdsPromoDue() const;
    // These tell whether an offer is on its way. If none is, `onClose` is left to the caller.
    bool TryShowRotationOfferWithTimer(const Action& onClose);
    bool ShowRemoveAdsOffer(const Action& onClose, ImpressionState state);
    bool ShowRotationOffer(const Action& onClose, ImpressionState state);
    void LoadAndOpen(const game_data::StoreFrontItemData& item, const Action& onClose, ImpressionState state);
    // Runs after the load, so it has to check again that the offer still stands.
    void Open(const game_data::StoreFrontItemData& item, const Action& onClose, ImpressionState state);

    // Null until OnInitialize, which is why the methods that can be reached earlier check it.
    Ref<StoreFrontController> _storeFront;
    Ref<game_data::ConfigGroups> _configGroups;
};

}  // namespace veltrix::screens
