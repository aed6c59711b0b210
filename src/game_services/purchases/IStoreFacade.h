#pragma once

#include "core/container/IKInitialize.h"
#include "engine/base/Event.h"
#include "game_services/purchases/PurchasedProduct.h"

namespace veltrix::game_services {

/// The purchase service as the menus see it. A result never comes within the call that asks for it.
class IStoreFacade : public virtual core::IKInitialize {
public:
    virtual void PurchaseRemoveAds() = 0;
    /// Grants again whatever was bought for good.
    virtual void RestorePurchases() = 0;

    /// With the product's id.
    Event<const std::string&> PurchaseBegan;
    Event<const PurchasedProducts&> PurchaseComplete;
    Event<const StoreError&> PurchaseFailed;
    Event<> RestoreBegan;
    Event<const PurchasedProducts&> RestoreComplete;
    Event<const StoreError&> RestoreFailed;
};

}  // namespace veltrix::game_services
