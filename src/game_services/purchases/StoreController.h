#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "game_services/purchases/IPurchasesProvider.h"
#include "game_services/purchases/QuilStoreProjectController.h"

namespace veltrix::game_data {
class UserInventoryManager;
class UserProfileManager;
}  // namespace veltrix::game_data

namespace veltrix::game_services {

/// The purchase service. It grants the removal of ads itself, which needs no catalogue.
class StoreController final : public core::KInitializeBase, public QuilStoreProjectController {
public:
    static constexpr const char* kRemoveAdsProductId = "com.tolvane.veltrix.remove_ads";

    StoreController();

    void PurchaseRemoveAds() override { BuyProduct(kRemoveAdsProductId); }
    void RestorePurchases() override;

    bool IsProductsLoaded() const override { return _isProductsLoaded; }
    std::string GetPrice(const std::string& productId) const override;
    void BuyProduct(const std::string& productId) override;
    PurchasedProducts UnclaimedPurchases() const override { return _unclaimed; }
    bool Grant(const PurchasedProduct& product, const std::vector<game_data::StoreItemContent>& contents) override;
    void Finish(const PurchasedProduct& product) override;

private:
    void OnInitialize() override;
    void OnProductsReceived(const IPurchasesProvider::Prices& prices, const PurchasedProducts& unfinished);
    void OnPurchased(const PurchasedProducts& products);
    void OnRestored(const PurchasedProducts& products);
    /// Announces the purchases through `announce`, and finishes those that only remove the ads.
    void Receive(const PurchasedProducts& products, const Action& announce);
    PendingGrant Plan(const PurchasedProduct& product, const std::vector<game_data::StoreItemContent>& contents) const;
    void Resume(const PendingGrant& grant);
    /// Tells whether the player now has all the ad-free time of the grant.
    bool MakeUpAdFreeTime(const PendingGrant& grant);

    Ref<IPurchasesProvider> _provider;
    Ref<game_data::UserProfileManager> _userProfileManager;
    Ref<game_data::UserInventoryManager> _inventory;
    IPurchasesProvider::Prices _prices;
    PurchasedProducts _unclaimed;
    bool _isProductsLoaded = false;
};

}  // namespace veltrix::game_services
