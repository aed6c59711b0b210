/*
 * Shows the one store item that the settings name as the second chance offer and passes its events
 * on to the popup around it. `LoadOffer` finds the item and asks for the asset bundle, and
 * `ShowLoadedItem` fills the section when that is done. A tap is reported to analytics and then
 * raised as `OfferClicked`; this class starts no purchase itself. Completed purchases are heard
 * from the store front controller while the component is enabled.
 */
#include "screens/store/offers/SecondChanceOfferController.h"

#include "core/container/ProjectContext.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/window/StoreFrontSection.h"

namespace veltrix::screens {

using game_services::PurchasesAnalytics;

ui::Element SecondChanceOfferController::Template() {
    return ui::View<SecondChanceOfferController>([](SecondChanceOfferController& offer) {
        return ui::Box(StoreFrontSection::Template("second_chance", ui::Column()).Into(offer._storeFrontSection));
    });
}

// Looked up on first use and again on each call while it is still null, so callers that may come
// first must check the result.
StoreFrontController* SecondChanceOfferController::StoreFront() {
    if (!_storeFrontController) _storeFrontController = core::ProjectContext::GetInstance<StoreFrontController>();
    return _storeFrontController;
}

void SecondChanceOfferController::OnEnable() {
    if (StoreFront())
        StoreFront()->OnPurchaseComplete.Subscribe(this, &SecondChanceOfferController::OnPurchaseComplete);
}

void SecondChanceOfferController::OnDisable() {
    // Reads the field and not `StoreFront()`, as a controller that was never found has no
    // subscription to drop.
    if (_storeFrontController) _storeFrontController->OnPurchaseComplete.UnsubscribeAll(this);
}

void SecondChanceOfferController::LoadOffer() {
    // Cleared before the checks, so that an early return leaves no item of an earlier showing for
    // `SendAction` to report.
    _loadedItem.reset();
    if (!StoreFront() || StoreFront()->Settings().secondChanceOfferId.empty()) return;
    _loadedItem = StoreFront()->GetItemById(StoreFront()->Settings().secondChanceOfferId);
    if (!_loadedItem) return;
    // Sent as soon as the item is found, without waiting for its assets.
    PurchasesAnalytics::SendInAppScreenImpression(_loadedItem->price.iapId, _loadedItem->id,
                                                  game_services::InAppScreenImpressionState::OfferPopup,
                                                  _analyticsScreen);
    StoreFront()->LoadAssetBundle({this, &SecondChanceOfferController::ShowLoadedItem});
}

void SecondChanceOfferController::ShowLoadedItem() {
    // The bundle's callback can find the item gone if another `LoadOffer` has since found no
    // offer.
    if (!_loadedItem) return;
    _storeFrontSection->Init(*StoreFront(), StoreFrontController::LocalizationController(),
                             StoreFront()->UserProfileManager(), _analyticsScreen);
    _storeFrontSection->UpdateContent("", {*_loadedItem});
    // Runs again for each showing on the same section; without this a tap would be handled once
    // for every earlier load.
    _storeFrontSection->ItemClicked.UnsubscribeAll(this);
    _storeFrontSection->ItemClicked.Subscribe(this, &SecondChanceOfferController::OnItemClicked);
    // The title is the first text of every item.
    if (auto* title = GetNode()->GetComponentInChildren<Label>()) TitleShown.Raise(*title);
}

void SecondChanceOfferController::SendAction(std::string_view action) const {
    if (_loadedItem) PurchasesAnalytics::SendInAppScreenAction(_loadedItem->price.iapId, _loadedItem->id, action);
}

void SecondChanceOfferController::OnItemClicked(const StoreFrontItemSettings& itemSettings) {
    SendAction(PurchasesAnalytics::kActionItemTap);
    OfferClicked.Raise(itemSettings);
}

void SecondChanceOfferController::OnPurchaseComplete(const StoreFrontItemSettings& itemSettings, const std::string&) {
    // Compared with the settings and not with `_loadedItem`, so the event does not depend on the
    // offer having been laid out here. The store front is not null, because the subscription was
    // made through it.
    if (itemSettings.itemData.id == StoreFront()->Settings().secondChanceOfferId)
        OnSecondChancePurchased.Raise(itemSettings);
}

}  // namespace veltrix::screens
