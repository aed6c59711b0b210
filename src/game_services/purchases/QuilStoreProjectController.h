#pragma once

#include "game_data/store/StoreItemContent.h"
#include "game_services/purchases/IStoreFacade.h"

namespace veltrix::game_services {

/// The purchase service as the store front sees it. Whoever knows what a product holds calls `Grant` and then `Finish`;
/// a run that ends anywhere before that leaves the purchase among the next run's `UnclaimedPurchases`.
class QuilStoreProjectController : public IStoreFacade {
public:
    virtual bool IsProductsLoaded() const = 0;
    /// As the player is to read it; empty for an unknown product.
    virtual std::string GetPrice(const std::string& productId) const = 0;
    virtual void BuyProduct(const std::string& productId) = 0;

    /// Paid for, and not granted in this run.
    virtual PurchasedProducts UnclaimedPurchases() const = 0;
    /// Adds the contents to the inventory. If an earlier run had begun to, it adds only the rest, and gives false.
    virtual bool Grant(const PurchasedProduct& product, const std::vector<game_data::StoreItemContent>& contents) = 0;
    /// Ends the purchase, as soon as the player's profile is on disk.
    virtual void Finish(const PurchasedProduct& product) = 0;

    /// The prices, and the purchases that earlier runs left, have arrived.
    Event<> ProductsLoaded;
};

}  // namespace veltrix::game_services
