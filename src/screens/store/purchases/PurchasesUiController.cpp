/*
 * Turns the events of the platform store into windows and analytics. A start opens a busy overlay,
 * and its result, or a timeout, closes it; the end of a restore also opens a popup. The state kept
 * between events is the product of the pending purchase, the set of products that others report,
 * and the two windows now open. Popups need a current windows manager but no store, so they can be
 * opened even when the store never started.
 */
#include "screens/store/purchases/PurchasesUiController.h"

#include "core/container/ProjectContext.h"
#include "core/diagnostics/KLog.h"
#include "game_services/Constants.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/feedback/SoundManager.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/menu/splash/BusyOverlayWindowController.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/input/Click.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::screens {

using namespace game_services;
using ui::WindowsManager;
namespace keys = constants::localization_keys;
namespace screen_id = constants::screen_id;

namespace {

// The longest that the overlay stays without a result, so that a store that never answers cannot
// hold the screen for good.
constexpr double kBusyScreenTimeout = 5;
// Sent in place of a product id for restores that yield no product.
constexpr const char* kNoProduct = "none";

}  // namespace

PurchasesUiController::PurchasesUiController() {
    DependsOn<IStoreFacade, platform::IQuilZendesk, SoundManager>();
}

void PurchasesUiController::OnInitialize() {
    _store = core::ProjectContext::TryGetInstance<IStoreFacade>();
    // Without a started store no overlay or result popup will ever show, which is worth a word to a developer.
    if ((!_store || !_store->IsInitialized()) && core::KLog::IsLog(kLogTag)) {
        core::KDebug::LogW(kLogTag, "the store service is missing or not started: its events go unheard");
    }
    Subscribe();
    // Set even when `Subscribe` did nothing: the popups work without the store's events.
    SetInitialized();
}

// Once, and never after `Unload`: each store event must reach the handlers once.
void PurchasesUiController::Subscribe() {
    if (_isSubscribed || _isUnloaded || !_store || !_store->IsInitialized()) return;
    _isSubscribed = true;
    _store->PurchaseBegan.Subscribe(this, &PurchasesUiController::OnPurchaseBegan);
    _store->PurchaseComplete.Subscribe(this, &PurchasesUiController::OnPurchaseComplete);
    _store->PurchaseFailed.Subscribe(this, &PurchasesUiController::OnPurchaseFailed);
    _store->RestoreBegan.Subscribe(this, &PurchasesUiController::OpenBusyScreen);
    _store->RestoreComplete.Subscribe(this, &PurchasesUiController::OnRestoreComplete);
    _store->RestoreFailed.Subscribe(this, &PurchasesUiController::OnRestoreFailed);
}

void PurchasesUiController::Unload() {
    // Set before the early return, so that an unload that comes before any subscription still
    // rules out a later one.
    _isUnloaded = true;
    // The flag is true only after `Subscribe` has seen a store, so `_store` needs no check below.
    // A second call ends here.
    if (!std::exchange(_isSubscribed, false)) return;
    _store->PurchaseBegan.UnsubscribeAll(this);
    _store->PurchaseComplete.UnsubscribeAll(this);
    _store->PurchaseFailed.UnsubscribeAll(this);
    _store->RestoreBegan.UnsubscribeAll(this);
    _store->RestoreComplete.UnsubscribeAll(this);
    _store->RestoreFailed.UnsubscribeAll(this);
}

void PurchasesUiController::RegisterExternalPurchase(const std::string& productId) {
    // The set holds an id once: registering a product twice before its result still skips only one
    // result.
    if (!productId.empty()) _externalPurchases.insert(productId);
}

bool PurchasesUiController::ShouldSkipPurchaseAnalytics(const std::string& productId) {
    // Asking uses the registration up, so ask once for each result.
    return _externalPurchases.erase(productId) > 0;
}

void PurchasesUiController::OnPurchaseBegan(const std::string& productId) {
    // One product is remembered, so a start that overlaps another replaces it.
    _pendingProduct = productId;
    OpenBusyScreen();
}

void PurchasesUiController::OnPurchaseComplete(const PurchasedProducts& products) {
    CloseBusyScreen();
    for (const PurchasedProduct& product : products) {
        // Judged product by product: if two arrive and one is registered, only the other is
        // reported here.
        if (ShouldSkipPurchaseAnalytics(product.productId)) continue;
        PurchasesAnalytics::SendInAppScreenResult(/*success=*/true, /*restore=*/false, product.productId, {});
    }
    // The purchase is over, so a stray failure after it must find no product to report.
    _pendingProduct.clear();
}

// A failure is reported for the purchase that began, not for whatever the store names: without one, nothing was tried.
void PurchasesUiController::OnPurchaseFailed(const StoreError&) {
    CloseBusyScreen();
    // Emptied before the checks, so a second failure event reports nothing. A registered product
    // that fails loses its registration too, and the caller must register it again before another
    // attempt.
    const std::string product = std::exchange(_pendingProduct, {});
    if (product.empty() || ShouldSkipPurchaseAnalytics(product)) return;
    PurchasesAnalytics::SendInAppScreenResult(/*success=*/false, /*restore=*/false, product, {});
}

void PurchasesUiController::OnRestoreComplete(const PurchasedProducts& products) {
    CloseBusyScreen();
    if (products.empty()) {
        // A restore that finds nothing is still a success: it sends a single result without a
        // product, where three restored products would send three.
        OpenRestoreSuccessNoPurchasesPopup();
        PurchasesAnalytics::SendInAppScreenResult(/*success=*/true, /*restore=*/true, kNoProduct, {});
        return;
    }
    OpenRestoreSuccessPopup();
    // Registrations are neither asked for nor used up here, as they concern purchases only.
    for (const PurchasedProduct& product : products) {
        PurchasesAnalytics::SendInAppScreenResult(/*success=*/true, /*restore=*/true, product.productId, {});
    }
}

void PurchasesUiController::OnRestoreFailed(const StoreError&) {
    CloseBusyScreen();
    OpenSomethingWrongPopup();
    PurchasesAnalytics::SendInAppScreenResult(/*success=*/false, /*restore=*/true, kNoProduct, {});
}

void PurchasesUiController::OpenBusyScreen() {
    WindowsManager* windows = WindowsManager::Current();
    // Leaves before the timer is set, as there is no overlay for it to close.
    if (!windows) return;
    // One overlay for overlapping starts: the result closes only one, and a second would stay and hold all input.
    // The window under the overlay is not kept: the overlay is closed by its type, which needs no origin.
    if (!_busyScreen) _busyScreen = windows->Open<BusyOverlayWindowController>(/*isPopup=*/true);
    // Escape gets an empty action, so that the player cannot dismiss the overlay with it.
    windows->SetOnEscape([] {});
    // Each start gets the full wait: with a timeout of 5, a second start at 3 moves the closing to
    // 8.
    _busyAutoClose.Stop();
    _busyAutoClose = CallAfter(kBusyScreenTimeout, {this, &PurchasesUiController::CloseBusyScreen});
}

void PurchasesUiController::CloseBusyScreen() {
    _busyAutoClose.Stop();
    WindowsManager* windows = WindowsManager::Current();
    // The field is cleared even when there is no windows manager. A result that comes after the
    // timeout has closed the overlay finds null and closes nothing.
    if (!std::exchange(_busyScreen, nullptr) || !windows) return;
    // By type, as another window may have opened over it meanwhile.
    windows->Close<BusyOverlayWindowController>();
}

ui::IWindowController* PurchasesUiController::OpenQuilPopup(kit::QuilPopupData data) {
    WindowsManager* windows = WindowsManager::Current();
    // Only the latest popup is remembered, and `CloseActiveQuilPopup` can close no other. Without
    // a windows manager the earlier one is forgotten as well.
    _activePopup = windows ? windows->Open<kit::QuilPopupController>(std::move(data), /*isPopup=*/true) : nullptr;
    return _activePopup;
}

void PurchasesUiController::CloseActiveQuilPopup() {
    // Forgotten before the check, so a repeated call, such as a second tap on OK, cannot go back
    // one window more.
    const ui::IWindowController* popup = std::exchange(_activePopup, nullptr);
    WindowsManager* windows = WindowsManager::Current();
    // The no-internet popups close themselves; going back then would close the window under them.
    if (popup && windows && windows->GetTop() == popup) windows->Back();
}

void PurchasesUiController::CloseAll() {
    CloseActiveQuilPopup();
    CloseBusyScreen();
}

void PurchasesUiController::OnOkClick() {
    kit::PlayClick();
    CloseActiveQuilPopup();
}

// The common form of the restore messages. It has an OK button alone; a caller that needs a second
// button adds it to the returned data.
kit::QuilPopupData PurchasesUiController::Notice(const char* titleKey, const char* textKey, const char* screenId) {
    return {.titleKey = titleKey,
            .textKey = textKey,
            .screenId = screenId,
            .button1Data = {keys::kAlertOkButtonKey, {this, &PurchasesUiController::OnOkClick}}};
}

void PurchasesUiController::OpenNoInternetPopup() {
    OpenQuilPopup(PopupHelper::CreateNoInternetPopupData());
}

void PurchasesUiController::OpenRestoreNoInternetPopup() {
    OpenQuilPopup(PopupHelper::CreateRestoreNoInternetPopupData());
}

void PurchasesUiController::OpenRestoreSuccessNoPurchasesPopup() {
    OpenQuilPopup(
        Notice(keys::kRestoreNoProductsTitle, keys::kRestoreNoProductsBody, screen_id::kRestoreSuccessNoPurchases));
}

void PurchasesUiController::OpenRestoreSuccessPopup() {
    OpenQuilPopup(Notice(keys::kRestoreSuccessTitle, keys::kRestoreSuccessBody, screen_id::kRestoreSuccess));
}

void PurchasesUiController::OpenSomethingWrongPopup() {
    kit::QuilPopupData data =
        Notice(keys::kSomethingWrongTitle, keys::kSomethingWrongBody, screen_id::kRestoreFailedError);
    // Captures nothing, unlike the OK button, which is bound to this controller.
    const auto openHelp = [] { kit::PlayClickWithLock("PurchasesUiController", &PopupHelper::ShowHelpCenter); };
    data.button2Data = kit::QuilPopupButtonData{keys::kSomethingWrongContact, openHelp};
    OpenQuilPopup(std::move(data));
}

}  // namespace veltrix::screens
