#pragma once

#include "engine/base/Callback.h"

namespace veltrix::game_services {

enum class PromoPlacement : int32_t { MainScreen, WinScreen };

/// The store's full-screen offers.
class IFullScreenOfferService {
public:
    virtual ~IFullScreenOfferService() = default;

    /// Tells whether an offer was due. `onClose` runs when it closes, or at once when there is none.
    virtual bool TryShowPromoForPlacement(PromoPlacement placement, Action onClose = {}) = 0;
    virtual void ShowRemoveAdsPromo() = 0;
    virtual void TryShowCurrentRotationOffer() = 0;
};

/// Bound while the in-app features are off.
class DummyFullScreenOfferService : public Object, public IFullScreenOfferService {
public:
    bool TryShowPromoForPlacement(PromoPlacement, Action onClose = {}) override {
        onClose();
        return false;
    }
    void ShowRemoveAdsPromo() override {}
    void TryShowCurrentRotationOffer() override {}
};

}  // namespace veltrix::game_services
