/*
 * Opens the store, the full-screen offers, the no-ads tooltip and the popups that end a restore of
 * purchases. The services come from the project context and are called directly, so no purchase or
 * restore has to run first. Samples that belong over the main menu open it themselves; the others
 * appear over whatever is showing.
 */
#include "core/container/ProjectContext.h"
#include "driver/MainMenu.h"
#include "driver/Sample.h"
#include "driver/Windows.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/features/IFullScreenOfferService.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/menu/MainMenuNoAdsTimerController.h"
#include "screens/store/purchases/ConfirmGrant.h"
#include "screens/store/purchases/PurchasesUiController.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::driver {
namespace {

using core::ProjectContext;
using game_services::IFullScreenOfferService;
using screens::PurchasesUiController;

const Sample kStore("store", [](Driver& driver) {
    OpenMainMenu(driver);
    // Goes through the tab bar's own click handler, so the store opens as it does for a player.
    ProjectContext::Require<screens::TabBarHelper>().HandleTabBarClick(kit::TabBarButtonType::CustomButton1, nullptr);
});

const Sample kStoreSheet("store_sheet", [](Driver& driver) {
    // Opens the store as a window of its own, without the main menu, and hands it `ConfirmGrant`
    // as the callback.
    ProjectContext::Require<screens::StoreFrontController>().OpenStoreWindow(Windows(driver), "wallet", {},
                                                                             &screens::ConfirmGrant);
});

const Sample kOffer("fullscreen_offer", [](Driver& driver) {
    OpenMainMenu(driver);
    ProjectContext::Require<IFullScreenOfferService>().TryShowCurrentRotationOffer();
});

const Sample kRemoveAdsOffer("fullscreen_offer_remove_ads", [](Driver& driver) {
    OpenMainMenu(driver);
    // Asks for the remove-ads promotion by name, where the sample above leaves the choice to the
    // current rotation.
    ProjectContext::Require<IFullScreenOfferService>().ShowRemoveAdsPromo();
});

const Sample kNoAdsTooltip("no_ads_tooltip", [](Driver& driver) {
    // Comes before the menu opens, so that the menu finds ad-free time running. 27.5 hours are one
    // day, 3 hours and 30 minutes, and each run adds them again.
    ProjectContext::Require<game_data::UserProfileManager>().ExtendAdFreeTime(TimeSpan::FromHours(27.5));
    OpenMainMenu(driver);
    const Node& menu = *Windows(driver).GetTop()->GetView();
    // The menu shows the timer only while the configuration sells the no-ads bundle.
    const auto* timer = menu.GetComponentInChildren<screens::MainMenuNoAdsTimerController>();
    // Stops with a clear message here, as the next line would otherwise go through a null pointer.
    if (!timer) throw std::runtime_error("the main menu shows no no-ads timer");
    // Raises the button's click directly, so the sample needs no position on screen to tap.
    timer->GetNode()->GetComponentInChildren<Button>()->Clicked.Raise();
});

// This popup and the two below show the outcomes of a restore: something restored, nothing to
// restore, and a failure.
const Sample kRestored("restore_purchase_success",
                       [](Driver&) { ProjectContext::Require<PurchasesUiController>().OpenRestoreSuccessPopup(); });

const Sample kNothingRestored("restore_purchase_success_no", [](Driver&) {
    ProjectContext::Require<PurchasesUiController>().OpenRestoreSuccessNoPurchasesPopup();
});

const Sample kRestoreFailed("restore_purchase_error", [](Driver&) {
    ProjectContext::Require<PurchasesUiController>().OpenSomethingWrongPopup();
});

}  // namespace
}  // namespace veltrix::driver
