/*
 * Presents one offer over the whole screen, sells it and closes when it is bought, ended or
 * dismissed. Open stores the settings and clears the last view, ShowLogic then adopts the new view
 * and reports the impression, and OnSubscribe connects the buttons and starts a routine that
 * watches the clock. Every way out goes through Close, and AfterHide then hands control back to
 * the caller. The settings carry the state shared by all these steps, above all the item, its view
 * and its end time.
 */
#include "screens/store/offers/FullScreenOfferWindow.h"

#include "core/container/ProjectContext.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "screens/store/currency/CurrencyAddScreenHelper.h"
#include "screens/store/items/Countdown.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "ui/kit/Kit.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

using game_services::PurchasesAnalytics;

namespace {

/// The countdown reads "0:00" from here on.
constexpr double kLastSecond = 1;

}  // namespace

bool FullScreenOfferWindow::IsOnOffer(StoreFrontController& storeFront, const game_data::StoreFrontItemData& item) {
    // Items outside the rotation have no turn that could end.
    if (!store_ids::IsRotationOffer(item.id)) return true;
    IOfferRotationService* rotation = storeFront.OfferRotationService();
    const auto current = rotation ? rotation->GetCurrentRotationOffer() : std::nullopt;
    // The rotation must still be on this very item with at least a second left: 1.0 s passes, 0.9
    // s does not.
    return current && current->id == item.id &&
           (rotation->GetRotationEndTime() - DateTime::UtcNow()).TotalSeconds() >= kLastSecond;
}

ui::Element FullScreenOfferWindow::Template() {
    return ui::View<FullScreenOfferWindow>(&FullScreenOfferWindow::Compose);
}

ui::Element FullScreenOfferWindow::Compose() {
    _statusBarStyle = core::StatusBarStyle::Light;
    return ui::Box(ui::Panel({}).Name("Background").Into(_backgroundImage),
                   ui::InSafeArea(ui::Element("Container").Inset({0, 32, 0, 0}).Into(_container),
                                  kit::CloseButton(kit::PlainWhite).At(Align::TopRight, {-8, -4}).Into(_closeButton)))
        .Clip();
}

void FullScreenOfferWindow::Open(FullScreenOfferStoreFrontItemSettings settings) {
    // Iterates over a copy, since destroying a child at once changes the container's own list.
    for (Node* child : std::vector(_container->Children())) DestroyImmediate(child);
    _settings = std::move(settings);
    _backgroundImage->SetGradient(_settings.backgroundGradientColor1, _settings.backgroundGradientColor2);
}

void FullScreenOfferWindow::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (StoreFrontItem* view = _settings.itemInstance) {
        // The view arrives without a place in this window; it joins the container before Init
        // fills it.
        view->GetNode()->SetParent(_container);
        view->Init(_settings);
    }
    PurchasesAnalytics::SendInAppScreenImpression(_settings.itemData.price.iapId, _settings.itemData.id,
                                                  _settings.impressionState, PurchasesAnalytics::GetHostScreen());
}

void FullScreenOfferWindow::OnSubscribe() {
    _closeButton->Subscribe({this, &FullScreenOfferWindow::OnCloseButtonClicked});
    if (_settings.storeFrontController) {
        _settings.storeFrontController->OnPurchaseComplete.Subscribe(this, &FullScreenOfferWindow::OnPurchaseComplete);
    }
    if (_settings.itemInstance) _settings.itemInstance->Subscribe({this, &FullScreenOfferWindow::OnClickItem});
    // Only while on top: a purchase under way keeps its overlay over the window, and its end is seen to first.
    _watch = veltrix::StartRoutine(this, WatchTheEnd());
}

void FullScreenOfferWindow::OnUnsubscribe() {
    // Mirrors OnSubscribe step by step, so a window that is covered and uncovered does not end up
    // with double subscriptions or a second routine.
    _watch.Stop();
    _closeButton->UnsubscribeAll();
    if (_settings.storeFrontController) _settings.storeFrontController->OnPurchaseComplete.UnsubscribeAll(this);
    if (_settings.itemInstance) _settings.itemInstance->Unsubscribe();
}

Routine FullScreenOfferWindow::WatchTheEnd() {
    while (true) {
        // Each second of the clock rather than once at the end, which a clock set forward or back would move.
        co_await WaitRealSeconds(SecondsToNextSecond());
        // A default end time means the offer has no end. The loop carries on after OnEnded,
        // because an offer that is renewed gets a new end to watch.
        if (_settings.endTime != DateTime() && DateTime::UtcNow() >= _settings.endTime) OnEnded();
    }
}

// The countdown stopped at "0:00" and the ended offer stayed for sale at its price. The rotation's next turn may give
// the same item, which then goes on to the new end, or another or none, which ends the window.
void FullScreenOfferWindow::OnEnded() {
    StoreFrontController* storeFront = _settings.storeFrontController;
    IOfferRotationService* rotation = storeFront ? storeFront->OfferRotationService() : nullptr;
    if (!rotation || !IsOnOffer(*storeFront, _settings.itemData)) return Close();
    // The new end has to be stored before Init, which reads it from the same settings.
    _settings.endTime = rotation->GetRotationEndTime();
    if (StoreFrontItem* view = _settings.itemInstance) view->Init(_settings);
}

void FullScreenOfferWindow::OnClickItem(const StoreFrontItemSettings& itemSettings) {
    if (!_settings.storeFrontController) return;
    // Kept for AfterHide, which needs the settings of the tapped item to show what was bought.
    _itemSettings = itemSettings;
    SendAction(PurchasesAnalytics::kActionItemTap);
    _settings.storeFrontController->StartPurchase(itemSettings, kScreenId);
}

void FullScreenOfferWindow::OnPurchaseComplete(const StoreFrontItemSettings& itemSettings, const std::string&) {
    // The store front reports purchases of other items too; those must not close this offer.
    if (itemSettings.itemData.id != _settings.itemData.id) return;
    _purchaseCompleted = true;
    Close();
}

void FullScreenOfferWindow::OnCloseButtonClicked() {
    // Only the button reports a close; a purchase or an ended offer closes the window without this
    // action.
    SendAction(PurchasesAnalytics::kActionClose);
    Close();
}

void FullScreenOfferWindow::SendAction(std::string_view action) const {
    PurchasesAnalytics::SendInAppScreenAction(_settings.itemData.price.iapId, _settings.itemData.id, action);
}

void FullScreenOfferWindow::Close() {
    // Runs the opening move in reverse: the service brings the window in from down to up.
    _manager->Back(std::make_shared<kit::IndependentWindowTransition>(kit::QuilTransitionType::Back,
                                                                      kit::QuilTransitionDirection::UpToDown));
}

void FullScreenOfferWindow::AfterHide() {
    // A popup, such as the busy overlay, has only opened over the offer.
    if (IsShown()) return;
    // Both values are taken and cleared before onClose runs, so whatever it does to this window
    // cannot disturb the decision below, and the next offer starts with neither a tap nor a
    // purchase. The manager is held in a local for the same reason.
    const std::optional<StoreFrontItemSettings> tapped = std::exchange(_itemSettings, std::nullopt);
    const bool wasBought = std::exchange(_purchaseCompleted, false);
    const Ref<ui::IWindowsManager> windows = _manager;
    _settings.onClose();
    auto* helper = core::ProjectContext::TryGetInstance<CurrencyAddScreenHelper>();
    // Needs both a completed purchase and a tap made in this window; it comes after onClose, so
    // the currency screen opens on top of whatever the caller has done there.
    if (wasBought && tapped && helper && windows) helper->TryOpenCurrencyAddScreen(*windows, *tapped, 1);
}

}  // namespace veltrix::screens
