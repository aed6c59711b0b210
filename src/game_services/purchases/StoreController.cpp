/*
 * Takes purchases from the provider to the player's inventory and profile so that each counts
 * once, even if the run ends midway. Arriving purchases wait in _unclaimed until Grant or Finish
 * takes them out. Grant notes the totals to reach before it adds anything, so a later run can make
 * up the rest, and Finish closes the transaction only after the profile is saved. The removal of
 * ads needs no contents from outside, so it is granted and finished here.
 */
#include "game_services/purchases/StoreController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

using core::ProjectContext;
using game_data::StoreFrontCurrencies;
using game_data::StoreItemContent;

namespace {

constexpr double kSaveRetrySeconds = 2;

}  // namespace

StoreController::StoreController() {
    DependsOn<game_data::UserProfileManager, game_data::UserInventoryManager, platform::IQuilAppController,
              IPurchasesProvider>();
}

void StoreController::OnInitialize() {
    _provider = ProjectContext::Require<IPurchasesProvider>();
    _userProfileManager = ProjectContext::Require<game_data::UserProfileManager>();
    _inventory = ProjectContext::Require<game_data::UserInventoryManager>();

    _provider->ProductsReceived.Subscribe(this, &StoreController::OnProductsReceived);
    _provider->Purchased.Subscribe(this, &StoreController::OnPurchased);
    _provider->Restored.Subscribe(this, &StoreController::OnRestored);
    _provider->PurchaseFailed.Subscribe(this, [this](const StoreError& error) { PurchaseFailed.Raise(error); });
    _provider->RestoreFailed.Subscribe(this, [this](const StoreError& error) { RestoreFailed.Raise(error); });
    // Asked for last, so that the handlers are in place when the answer comes.
    _provider->RequestProducts();
    SetInitialized();
}

std::string StoreController::GetPrice(const std::string& productId) const {
    const auto found = _prices.find(productId);
    return found == _prices.end() ? "" : found->second;
}

void StoreController::BuyProduct(const std::string& productId) {
    PurchaseBegan.Raise(productId);
    _provider->Purchase(productId);
}

void StoreController::RestorePurchases() {
    RestoreBegan.Raise();
    _provider->Restore();
}

void StoreController::OnProductsReceived(const IPurchasesProvider::Prices& prices,
                                         const PurchasedProducts& unfinished) {
    // Prices and flag are set before the announcement, so its listeners can already read them.
    // Purchases left by earlier runs then take the same path as new ones.
    _prices = prices;
    _isProductsLoaded = true;
    Receive(unfinished, {this, [this] { ProductsLoaded.Raise(); }});
}

void StoreController::OnPurchased(const PurchasedProducts& products) {
    // Capturing by reference is enough, because Receive runs the announcement before it returns.
    Receive(products, {this, [&] { PurchaseComplete.Raise(products); }});
}

void StoreController::Receive(const PurchasedProducts& products, const Action& announce) {
    // The whole batch is listed before the announcement, so a listener that asks for the unclaimed
    // purchases sees all of it.
    for (const PurchasedProduct& product : products) {
        _unclaimed.push_back(product);
        if (product.productId == kRemoveAdsProductId) _userProfileManager->DisableAdsPermanently();
    }
    announce();
    // Reads the list anew, so a purchase that a listener has finished is not finished again. It is
    // a copy, because Finish erases from the original.
    for (const PurchasedProduct& product : UnclaimedPurchases()) {
        if (product.productId == kRemoveAdsProductId) Finish(product);
    }
}

// Restored products have no transaction to finish, so they never join the unclaimed ones.
void StoreController::OnRestored(const PurchasedProducts& products) {
    if (std::ranges::count(products, kRemoveAdsProductId, &PurchasedProduct::productId) > 0) {
        _userProfileManager->DisableAdsPermanently();
    }
    RestoreComplete.Raise(products);
}

bool StoreController::Grant(const PurchasedProduct& product, const std::vector<StoreItemContent>& contents) {
    // Removes every equal entry, so a purchase that was reported twice is claimed once.
    std::erase(_unclaimed, product);
    if (const std::optional<PendingGrant> begun = _provider->FindGrant(product.transactionId)) {
        Resume(*begun);
        return false;
    }
    // The note must come before the inventory changes. The other way round, a run that ended in
    // between would leave no trace of the grant, and the next would add everything again.
    _provider->NoteGrant(Plan(product, contents));
    _inventory->AddCurrencies(contents);
    return true;
}

// Must run before the contents are added, since it builds on what the player has now. With 30 held
// and 50 bought the total is 80, which Resume can apply whether or not the 50 had arrived.
PendingGrant StoreController::Plan(const PurchasedProduct& product,
                                   const std::vector<StoreItemContent>& contents) const {
    PendingGrant grant{.transactionId = product.transactionId};
    for (const auto& [currency, amount] : contents) {
        if (currency == StoreFrontCurrencies::NoAdsMinutes) {
            // At 12:00 with 10 minutes left, 60 more give an end of 13:10.
            const DateTime end = DateTime::UtcNow() + _userProfileManager->AdFreeTimeRemaining();
            grant.adFreeUntil = end.AddMinutes(amount).ticks;
        } else {
            // Added in 64 bits, so a large count stops at the 32-bit maximum instead of wrapping
            // to a negative one.
            const int64_t total = int64_t{_inventory->GetItemCount(currency)} + amount;
            grant.totals.push_back({currency, static_cast<int32_t>(std::clamp<int64_t>(total, 0, INT32_MAX))});
        }
    }
    return grant;
}

void StoreController::Resume(const PendingGrant& grant) {
    _inventory->SyncCurrencies(grant.totals);
    MakeUpAdFreeTime(grant);
}

// Extends the ad-free time up to the noted end and tells whether it got there. An end of 0, or one
// already past, leaves nothing missing and gives true.
bool StoreController::MakeUpAdFreeTime(const PendingGrant& grant) {
    // Worked out anew at each call, because the extension changes the time remaining. The second
    // of tolerance allows for the clock moving on between readings.
    const auto missing = [&] {
        return DateTime{grant.adFreeUntil} - (DateTime::UtcNow() + _userProfileManager->AdFreeTimeRemaining());
    };
    const TimeSpan tolerance = TimeSpan::FromSeconds(1);
    if (missing() > tolerance) _userProfileManager->ExtendAdFreeTime(missing());
    return missing() <= tolerance;
}

void StoreController::Finish(const PurchasedProduct& product) {
    std::erase(_unclaimed, product);
    // The ad-free time has a file of its own, whose write may have failed too.
    const std::optional<PendingGrant> grant = _provider->FindGrant(product.transactionId);
    // The order matters: ad-free time, then the profile, and the store last, since it forgets the
    // transaction. A purchase without a note, such as the removal of ads, goes straight to the
    // save.
    if ((!grant || MakeUpAdFreeTime(*grant)) && _userProfileManager->SaveDataNow()) {
        // The counts are saved now. A store that delivers the transaction again must not top them up to the old
        // totals, which would give back what was spent since.
        if (grant && !grant->totals.empty()) {
            // The end of the ad-free time can stay in the note: it is a fixed moment, so applying
            // it again does not add the minutes twice.
            _provider->NoteGrant({.transactionId = grant->transactionId, .adFreeUntil = grant->adFreeUntil});
        }
        _provider->FinishTransaction(product.transactionId);
    } else {
        // Starts over with its own copy of the product, as the caller's may be gone by then. Until
        // a try succeeds, the transaction stays open at the store.
        CallAfterRealSeconds(kSaveRetrySeconds, {this, [this, product] { Finish(product); }});
    }
}

}  // namespace veltrix::game_services
