/*
 * Runs the scrolling store page: it waits for the catalogue and its art bundle, then fills and
 * shows the sections that have something to sell. Compose builds the tree, OnInit takes the
 * settings and OnSubscribe starts loading under a timeout. Loading events, a change of the ads
 * setting and a delayed refresh lead back to ShowLogic, which calls SyncSections once both parts
 * are there. That can happen many times per opening, so sections already set up are reused.
 * OnUnsubscribe ends the timers and subscriptions.
 */
#include "screens/store/window/StoreFrontContentController.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/purchases/QuilStoreProjectController.h"
#include "screens/game/popups/PopupHelper.h"
#include "screens/menu/main/MainMenuWindowController.h"
#include "screens/menu/tab_bar/TabBarHelper.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "screens/store/resources/StoreFrontResourceManager.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"
#include "ui/kit/popups/text/QuilPopupController.h"

namespace veltrix::screens {

using core::ScreenUtils;
using game_data::StoreFrontItemData;
using game_services::PurchasesAnalytics;

namespace {

constexpr double kRefreshDelay = 1;
constexpr float kFadeInDuration = 0.2f;

// True for the remove-ads item and for items that hold nothing but ad-free time. The test for
// empty contents is needed because all_of is true for an empty range, which would count an item
// without contents. A bundle of coins and ad-free minutes gives false.
bool OnlyEndsAds(const StoreFrontItemData& item) {
    const auto isAdFreeTime = [](const auto& entry) {
        return entry.id == game_data::StoreFrontCurrencies::NoAdsMinutes;
    };
    return item.id == store_ids::kRemoveAds ||
           (!item.content.empty() && std::ranges::all_of(item.content, isAdFreeTime));
}

}  // namespace

ui::Element StoreFrontContentController::Template() {
    return ui::View<StoreFrontContentController>(&StoreFrontContentController::Compose);
}

// The one content root is made for the device class, so it stands for the phone and tablet roots of which one would be
// switched off: a tablet's is wider and groups its offers apart.
ui::Element StoreFrontContentController::Compose() {
    const bool isTablet = ScreenUtils::IsTablet();
    // Sections start hidden and are collected in _sections, where SyncSections finds them by id. A
    // catalogue placement whose id has no section here is not shown.
    const auto section = [this](const char* id, const ui::Element& items) {
        return StoreFrontSection::Template(id, items).Hidden().Into(_sections);
    };
    const ui::Element list = ui::Column({.spacing = 12});
    ui::Element offers = section(store_ids::kOffersPlacement, list);
    // The group is bound on tablets only; on phones the field stays null, which SyncSections tests
    // for.
    if (isTablet) offers = ui::Column(offers).Name("Offers").Into(_tabletOffersGroup);

    // The content starts transparent, and ShowLogic fades it in once the sections are filled. The
    // loader is placed outside it, so it can be seen meanwhile.
    const ui::Element content =
        ui::Column({.spacing = 20, .padding = {kit::kPageMargin, 8, kit::kPageMargin, 24}, .align = Align::Top}, offers,
                   section("coins", ui::Grid({.columns = 3, .spacing = {10, 12}})),
                   section(store_ids::kBundlesPlacement, list), section("no_ads", list))
            .Name("Content")
            .Width(isTablet ? kTabletContentWidth : kNativeContentWidth)
            .Alpha(0)
            .Into(_canvasGroup);
    return ui::Element("").Add(ui::Scroll(content).Inset().Into(_scrollRect),
                               kit::Loader(40, palette::kBlue).Name("Loading").Hidden().Into(_loading));
}

void StoreFrontContentController::OnInit(const std::any& data) {
    // Throws std::bad_any_cast if the window is opened with data of another type.
    _settings = std::any_cast<StoreFrontWindowSettings>(data);
    _storeFront = _settings.storeFrontController;
    _tabBarHelper = core::ProjectContext::Require<TabBarHelper>();
    // Clearing both sets makes each opening report its impressions anew and initialise its
    // sections with the new settings.
    _reportedImpressions.clear();
    _existingSections.clear();
    _scrollRect->SetVerticalNormalizedPosition(1);
}

bool StoreFrontContentController::IsReady() const {
    return _storeFront->IsConfigLoaded() && _storeFront->IsBundleLoaded();
}

void StoreFrontContentController::OnSubscribe() {
    if (!_storeFront) return;
    // Never doubled, whatever the window's calls.
    Unsubscribe();
    _storeFront->ConfigLoaded.Subscribe(this, &StoreFrontContentController::OnConfigLoaded);
    _storeFront->BundleLoaded.Subscribe(this, &StoreFrontContentController::OnBundleLoaded);
    _storeFront->OnPurchaseComplete.Subscribe(this,
                                              [this](const StoreFrontItemSettings& item, const std::string& placement) {
                                                  _settings.purchaseComplete(item, placement);
                                              });
    if (_settings.quilStoreProjectController) {
        // Prices can arrive after the sections are on screen. Only the sections in
        // _existingSections have been through Init, so only those are updated.
        _settings.quilStoreProjectController->ProductsLoaded.Subscribe(this, [this] {
            for (const auto& [id, section] : _existingSections) {
                if (section) section->UpdatePrices();
            }
        });
    }
    // Ending ads for good changes what ItemsToShow returns, so the sections have to be filled
    // again.
    _settings.userProfileManager->IsAdsEnabledChanged.Subscribe(this, [this](bool) { ShowLogic(); });

    StartLoadingIndicator();
    // A handle that is dropped does not stop its routine, so each restart ends the one before.
    _loadingTimeout.Stop();
    _loadingTimeout = CallAfter(kLoadingTimeout, {this, &StoreFrontContentController::OnLoadingTimeout});
    // The handlers and the timeout are in place before this call, so a result that is raised
    // during it is not missed.
    _storeFront->LoadConfig();
    // Both parts may be loaded already, so the page is shown here without relying on an event.
    if (IsReady()) {
        _loadingTimeout.Stop();
        ShowLogic();
    }
    _oneShotRefresh.Stop();
    // Runs ShowLogic once more a second later. The repeat is cheap in effects: known sections are
    // only updated, and impressions already reported are not sent again.
    _oneShotRefresh = CallAfter(kRefreshDelay, {this, &StoreFrontContentController::ShowLogic});
}

// The timers go first, whether or not there is a store front, so none of them fires on a closed
// page. The handlers are removed before the bundle is unloaded, so the unloading cannot call back
// into this page.
void StoreFrontContentController::OnUnsubscribe() {
    _loadingTimeout.Stop();
    _oneShotRefresh.Stop();
    StopLoadingIndicator();
    if (!_storeFront) return;
    Unsubscribe();
    _settings.storeFrontResourceManager->UnloadLoadedBundle();
}

// Needs a non-null _storeFront, which both callers check. Handlers are removed by owner, which
// covers the lambdas too; each event added in OnSubscribe needs its line here.
void StoreFrontContentController::Unsubscribe() {
    _storeFront->ConfigLoaded.UnsubscribeAll(this);
    _storeFront->BundleLoaded.UnsubscribeAll(this);
    _storeFront->OnPurchaseComplete.UnsubscribeAll(this);
    if (_settings.quilStoreProjectController) _settings.quilStoreProjectController->ProductsLoaded.UnsubscribeAll(this);
    _settings.userProfileManager->IsAdsEnabledChanged.UnsubscribeAll(this);
}

void StoreFrontContentController::OnUnload() {
    if (_storeFront) _storeFront->ConfigLoaded.UnsubscribeAll(this);
}

// Asks for more than IsReady does: the catalogue must also name a bundle.
bool StoreFrontContentController::HasBundle() const {
    return !_storeFront->ContentData().bundleId.empty() && _storeFront->IsBundleLoaded();
}

// A catalogue that arrives before its bundle leaves the timeout running, so it also covers the
// wait for the art. The loader is stopped first, and ShowLogic starts it again if the bundle is
// still to come.
void StoreFrontContentController::OnConfigLoaded(bool success) {
    StopLoadingIndicator();
    if (!success) {
        _loadingTimeout.Stop();
        // Without any catalogue there is nothing to wait for; an older one is shown.
        if (!_storeFront->IsConfigLoaded()) return OpenNoInternetPopup();
    } else if (HasBundle()) {
        _loadingTimeout.Stop();
    }
    ShowLogic();
}

void StoreFrontContentController::OnBundleLoaded(bool success) {
    // After a failed bundle the timeout keeps running, and it is the timeout that opens the popup
    // in the end.
    if (success && _storeFront->IsConfigLoaded()) _loadingTimeout.Stop();
    ShowLogic();
}

void StoreFrontContentController::OnLoadingTimeout() {
    if (_storeFront->IsConfigLoaded() && HasBundle()) return;
    StopLoadingIndicator();
    OpenNoInternetPopup();
}

void StoreFrontContentController::StartLoadingIndicator() {
    // A delay that is already running is left alone; otherwise frequent calls would keep pushing
    // the loader back.
    if (_loading->IsActiveSelf() || _loadingDelay.IsRunning()) return;
    _loadingDelay = CallAfter(kLoadingActivationDelay, {this, [this] { _loading->SetActive(true); }});
}

void StoreFrontContentController::StopLoadingIndicator() {
    // The delay has to be stopped as well, or it would switch the loader on after it was hidden.
    _loadingDelay.Stop();
    _loading->SetActive(false);
}

void StoreFrontContentController::OpenNoInternetPopup() {
    kit::QuilPopupData data = PopupHelper::CreateNoInternetPopupData();
    data.button1Data.buttonClick = {this, &StoreFrontContentController::LeaveNoInternetPopup};
    // With the back handler cleared, button 1 is the one action set here, and it leads out of the
    // store.
    data.backButtonClick.reset();
    GetNode()->GetComponentInParent<ui::WindowsManager>()->Open<kit::QuilPopupController>(std::move(data), true);
}

// In the main menu the store is a tab, so leaving it means switching to the main tab. Elsewhere it
// is left by going back one window.
void StoreFrontContentController::LeaveNoInternetPopup() {
    auto* windows = GetNode()->GetComponentInParent<ui::WindowsManager>();
    if (windows->IsOpened<MainMenuWindowController>()) {
        _tabBarHelper->HandleTabBarClick(kit::TabBarButtonType::Main, windows);
    } else {
        windows->Back();
    }
}

// Can be called at any time and as often as needed. When the catalogue is neither loaded nor
// loading it changes nothing, and the failure handlers decide what the player sees.
void StoreFrontContentController::ShowLogic() {
    if (!_storeFront) return;
    if (IsReady()) {
        StopLoadingIndicator();
        SyncSections();
        tween::Fade(_canvasGroup, 1, kFadeInDuration);
    } else if (_storeFront->IsConfigLoaded() || _storeFront->IsConfigLoading()) {
        StartLoadingIndicator();
    }
}

std::vector<StoreFrontItemData> StoreFrontContentController::ItemsToShow(const std::string& placementId) const {
    std::vector<StoreFrontItemData> items = _storeFront->GetItemsInPlacement(placementId);
    if (placementId == store_ids::kOffersPlacement || placementId == store_ids::kBundlesPlacement) {
        // The current offer is picked while the list still holds all the rotation offers; then
        // they are all removed and the current one is put at the end. For A, R1, R2 and B with R2
        // current, the result is A, B, R2; with none current it is A, B.
        const auto offer = _storeFront->OfferRotationService()->GetCurrentRotationOffer(items);
        std::erase_if(items, [](const StoreFrontItemData& item) { return store_ids::IsRotationOffer(item.id); });
        if (offer) items.push_back(*offer);
    }
    // Comes after the rotation, so a rotation offer that only ends ads is dropped too. Players
    // whose ads are off for a limited time still see these items.
    if (_settings.userProfileManager->IsAdsDisabledPermanent()) std::erase_if(items, OnlyEndsAds);
    return items;
}

void StoreFrontContentController::SyncSections() {
    ApplyPhoneScale();
    std::set<std::string> shown;
    for (const game_data::StorePlacement& placement : _storeFront->ContentData().placements) {
        // A linear search by id; a placement that has no section, or nothing to show, is skipped
        // and its section is hidden by the second loop.
        const auto found =
            std::ranges::find_if(_sections, [&](const auto& each) { return each->Id() == placement.id; });
        const std::vector<StoreFrontItemData> items = ItemsToShow(placement.id);
        if (found == _sections.end() || items.empty()) continue;
        StoreFrontSection& section = **found;
        shown.insert(placement.id);
        // The insertion succeeds only for a section that was not shown before, so Init runs once
        // until the section is hidden again.
        if (_existingSections.emplace(placement.id, *found).second) {
            section.Init(*_storeFront, *_settings.localizationController, *_settings.userProfileManager,
                         _settings.placement);
        }
        section.GetNode()->SetActive(true);
        section.UpdateContent(placement.title, items, {this, &StoreFrontContentController::OnItemsCreated});
        // Moving each shown section to the end in turn leaves them in the catalogue's order. On a
        // tablet the offers move only within their own group, which therefore stays ahead of the
        // other sections.
        section.GetNode()->SetAsLastSibling();
    }
    for (const Ref<StoreFrontSection>& section : _sections) {
        if (shown.contains(section->Id())) continue;
        section->GetNode()->SetActive(false);
        // Forgetting the section makes it go through Init again when it returns.
        _existingSections.erase(section->Id());
    }
    // It comes back with the next offer.
    if (_tabletOffersGroup) _tabletOffersGroup->SetActive(_tabletOffersGroup->GetComponentInChildren<StoreFrontItem>());
    RebuildLayout();
}

void StoreFrontContentController::OnItemsCreated(const StoreFrontSection::Views& views) {
    for (const Ref<StoreFrontItem>& view : views) {
        const StoreFrontItemData& item = view->Settings().itemData;
        // The insertion fails for an id seen before, so an item is reported once per opening
        // however often its views are made again.
        if (!_reportedImpressions.insert(item.id).second) continue;
        PurchasesAnalytics::SendInAppScreenImpression(item.price.iapId, item.id,
                                                      game_services::InAppScreenImpressionState::RegularPurchase,
                                                      PurchasesAnalytics::kScreenStore);
    }
    RebuildLayout();
}

// Ends a rebuild that is still under way, so several calls in a row raise LayoutUpdated once,
// after the last of them.
void StoreFrontContentController::RebuildLayout() {
    _layoutRebuild.Stop();
    _layoutRebuild = StartRoutine(RebuildLayoutTwice());
}

Routine StoreFrontContentController::RebuildLayoutTwice() {
    for (int pass = 0; pass < 2; ++pass) {
        // Waiting first lets the nodes made in this frame take part. The second pass picks up
        // sizes that the first one changed.
        co_await NextFrame();
        Layout::RebuildNow(_scrollRect->Content());
    }
    ApplyPhoneScale();
    LayoutUpdated.Raise();
}

void StoreFrontContentController::ApplyPhoneScale() {
    // Phones lay the content out at its native width and scale it evenly to the viewport, so a
    // viewport a tenth wider gives 1.1. Before the first layout the width can be 0, which would
    // shrink the content to nothing; RebuildLayoutTwice applies the scale again afterwards.
    const float width = _scrollRect->Viewport()->Width();
    if (!ScreenUtils::IsTablet() && width > 0) _scrollRect->Content()->SetLocalScale(width / kNativeContentWidth);
}

}  // namespace veltrix::screens
