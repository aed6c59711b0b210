// The part of `StoreFrontController` that buys and grants.

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "game_data/inventory/ICurrenciesController.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/purchases/QuilStoreProjectController.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "screens/store/purchases/PurchasesUiController.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::StoreFrontCurrencies;
using game_data::StoreItemContent;
using game_services::PurchasedProduct;
using game_services::PurchasesAnalytics;

namespace {

constexpr double kEnoughAdFreeHours = 48;

const char* IncomeType(const game_data::StoreItemPrice& price) {
    if (!price.iapId.empty()) return "inapp";
    return price.type == "rewarded" ? "rewarded" : "free";
}

void ReportGrant(const game_data::StoreFrontItemData& item, const std::vector<StoreItemContent>& granted) {
    using enum StoreFrontCurrencies;
    const auto& analytics = ProjectContext::Require<game_services::CurrencyAnalyticsController>();
    for (const auto& [currency, value] : granted) {
        switch (currency) {
            case Coins: analytics.SendGotGameCurrency(IncomeType(item.price), value, item.id); break;
            case BoosterHint: analytics.SendHintAdd("hint", value, item.id); break;
            case BoosterErase: analytics.SendHintAdd("eraser", value, item.id); break;
            case BoosterWand: analytics.SendHintAdd("magic_stick", value, item.id); break;
            case BoosterGrid: analytics.SendHintAdd("grid", value, item.id); break;
            default: break;
        }
    }
}

}  // namespace

// The store front follows the store for the whole run, not only while a purchase is under way, and a clean-up after a
// purchase leaves it following: a paid product whose completion comes with none under way (the game killed before the
// platform store answered, or a late delivery) would otherwise be paid for and never granted, so it is granted here
// as an unclaimed purchase. Subscribing anew puts the store front behind whoever else follows the store. So the busy
// overlay has gone, and the window under it listens again, by the time that a purchase is announced.
void StoreFrontController::FollowStore() {
    _store->PurchaseComplete.UnsubscribeAll(this);
    _store->PurchaseFailed.UnsubscribeAll(this);
    _store->ProductsLoaded.UnsubscribeAll(this);
    _store->PurchaseComplete.Subscribe(this, &StoreFrontController::OnStorePurchaseComplete);
    _store->PurchaseFailed.Subscribe(this, &StoreFrontController::OnStorePurchaseFailed);
    _store->ProductsLoaded.Subscribe(this, &StoreFrontController::GrantUnclaimedPurchases);
}

void StoreFrontController::StartPurchase(const StoreFrontItemSettings& itemSettings, const std::string& placement) {
    // A copy, because a handler may rebuild the view that the settings belong to.
    const Purchase purchase{itemSettings, placement};
    const Item& item = purchase.itemSettings.itemData;

    // A gift is granted within this call and leaves a paid purchase that is under way alone, so that the paid one still
    // grants its item when the store completes it.
    if (item.price.iapId.empty()) {
        OnPurchaseStart.Raise(purchase.itemSettings);
        const std::vector<StoreItemContent> contents = GrantableContent(item);
        ProjectContext::Require<game_data::ICurrenciesController>().AddCurrencies(contents);
        _userProfileManager->SaveDataNow();
        ReportGrant(item, contents);
        NoteOfferPurchase(item);
        OnPurchaseComplete.Raise(purchase.itemSettings, purchase.placement);
        return;
    }

    auto& purchasesUi = ProjectContext::Require<PurchasesUiController>();
    if (!core::ApplicationUtils::IsInternetConnection()) return purchasesUi.OpenNoInternetPopup();
    if (_paidPurchase) return;

    _paidPurchase = purchase;
    FollowStore();
    OnPurchaseStart.Raise(purchase.itemSettings);
    PurchasesAnalytics::SendInAppScreenClick(item.price.iapId, item.id);
    purchasesUi.RegisterExternalPurchase(item.price.iapId);
    _store->BuyProduct(item.price.iapId);
}

// A completion that names only another product, such as one left unfinished by an earlier run that the platform store
// delivers late, does not end the purchase under way: that one's own completion is still to come, and grants its item.
void StoreFrontController::OnStorePurchaseComplete(const game_services::PurchasedProducts& products) {
    const auto product = _paidPurchase ? std::ranges::find(products, _paidPurchase->itemSettings.itemData.price.iapId,
                                                           &PurchasedProduct::productId)
                                       : products.end();
    if (product != products.end()) {
        const Purchase purchase = *std::exchange(_paidPurchase, std::nullopt);
        const Item& item = purchase.itemSettings.itemData;
        GrantPaid(item, *product);
        OnPurchaseComplete.Raise(purchase.itemSettings, purchase.placement);
        PurchasesAnalytics::SendInAppScreenResult(/*success=*/true, /*restore=*/false, item.price.iapId, item.id);
    }
    GrantUnclaimedPurchases();
}

// Only the failure of the purchase under way is reported: a failure that names another product, or comes with none
// under way, belongs to no purchase of this store front, and a popup and a result event for it would misreport one.
void StoreFrontController::OnStorePurchaseFailed(const game_services::StoreError& error) {
    if (!_paidPurchase || _paidPurchase->itemSettings.itemData.price.iapId != error.productId) return;
    const Item item = std::exchange(_paidPurchase, std::nullopt)->itemSettings.itemData;
    PurchasesAnalytics::SendInAppScreenResult(/*success=*/false, /*restore=*/false, item.price.iapId, item.id);
    if (auto* windows = ui::WindowsManager::Current()) {
        windows->Open<kit::QuilPopupController>(PopupHelper::CreateStorePurchaseFailedPopupData(), /*isPopup=*/true);
    }
}

// One that the catalogue does not know stays with the platform store until it does.
void StoreFrontController::GrantUnclaimedPurchases() {
    for (const PurchasedProduct& product : _store->UnclaimedPurchases()) {
        const auto isProduct = [&](const Item& item) { return item.price.iapId == product.productId; };
        const auto item = std::ranges::find_if(_contentData.items, isProduct);
        if (item != _contentData.items.end()) GrantPaid(Item(*item), product);
    }
}

void StoreFrontController::GrantPaid(const Item& item, const PurchasedProduct& product) {
    const std::vector<StoreItemContent> contents = GrantableContent(item);
    if (_store->Grant(product, contents)) ReportGrant(item, contents);
    NoteOfferPurchase(item);
    _store->Finish(product);
}

bool StoreFrontController::IsAdFreeTimeWanted() const {
    return !_userProfileManager->IsAdsDisabledPermanent() &&
           _userProfileManager->AdFreeTimeRemaining().TotalHours() < kEnoughAdFreeHours;
}

std::vector<StoreItemContent> StoreFrontController::GrantableContent(const Item& item) const {
    std::vector<StoreItemContent> contents = item.content;
    if (!IsAdFreeTimeWanted()) {
        std::erase_if(contents, [](const auto& entry) { return entry.id == StoreFrontCurrencies::NoAdsMinutes; });
    }
    return contents;
}

void StoreFrontController::NoteOfferPurchase(const Item& item) {
    if (item.id == store_ids::kSpecialOffer) {
        _userProfileManager->SetIsSpecialOfferPurchased(true);
        SetRotationCycleStartDayIndex(_offerRotationService->GetCurrentDayIndex() + 1);
    } else if (item.id == store_ids::kMasterOffer) {
        _userProfileManager->SetIsMasterOfferPurchased(true);
        if (GetRotationCycleStartDayIndex() < 1)
            SetRotationCycleStartDayIndex(_offerRotationService->GetCurrentDayIndex());
    }
    if (store_ids::IsRotationOffer(item.id)) SetOfferPurchaseTimeAndCooldown(DateTime::UtcNow().ticks, item.cooldown);
}

}  // namespace veltrix::screens
