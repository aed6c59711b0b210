/*
 * Chooses between the rotation offer and the ad removal offer, loads the store's asset bundle and
 * opens the chosen one as a full screen window. Automatic promotions pass through
 * TryShowPromoForPlacement, which applies the level, timer and interstitial limits; the two
 * player-driven calls skip those and ask only for a connection. Both ways meet in LoadAndOpen and
 * then Open, which checks the offer again because loading takes time. The caller's onClose travels
 * along the whole path, to be run by the window when it is hidden or earlier when nothing can
 * open.
 */
#include "screens/store/offers/FullScreenOfferService.h"

#include <algorithm>
#include <cmath>

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_data/profiles/SystemProfileManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_data/time/ITimeTrackingService.h"
#include "platform/ads/IAdsManager.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "screens/store/offers/FullScreenOfferWindow.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "screens/store/purchases/PurchasesUiController.h"
#include "screens/store/resources/StoreFrontResourceManager.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_services::PromoPlacement;

namespace {

/// From 1; 0 when the first launch is unknown.
int LifeDay() {
    // Days are 24 hour spans from the first launch, not calendar days: after 12 hours it is day 1,
    // after 36 hours floor(1.5) + 1 = day 2.
    const DateTime firstLaunch = ProjectContext::Require<game_data::SystemProfileManager>().FirstLaunchDate();
    if (firstLaunch == DateTime()) return 0;
    // A clock moved back to before the first launch is still the first day.
    return static_cast<int>(std::floor(std::max((DateTime::UtcNow() - firstLaunch).TotalDays(), 0.0))) + 1;
}

/// Says so to the player when there is none.
bool RequireInternet() {
    if (core::ApplicationUtils::IsInternetConnection()) return true;
    ProjectContext::Require<PurchasesUiController>().OpenNoInternetPopup();
    return false;
}

}  // namespace

FullScreenOfferService::FullScreenOfferService() {
    DependsOn<StoreFrontController, platform::IAdsManager, game_data::ConfigGroups, game_data::GameProfileManager,
              game_data::ITimeTrackingService>();
}

void FullScreenOfferService::OnInitialize() {
    _storeFront = ProjectContext::Require<StoreFrontController>();
    _configGroups = ProjectContext::Require<game_data::ConfigGroups>();
    // Closed interstitials are counted from here on; the count decides when the ad removal
    // promotion is due.
    ProjectContext::Require<platform::IAdsManager>().InterstitialStateChanged.Subscribe(
        this, &FullScreenOfferService::OnInterstitialStateChanged);
    SetInitialized();
}

bool FullScreenOfferService::ArePromotionsAllowed() const {
    // Both members are set in OnInitialize, so the check on the store front also covers the config
    // before it is used.
    if (!_storeFront || !_configGroups->InApps().IsInAppFeaturesActive()) return false;
    const int64_t completed =
        ProjectContext::Require<game_data::GameProfileManager>().GetLevelsCompleted(game_data::GameMode::Default);
    return completed >= _configGroups->Offers().MinLevelForPromotes();
}

void FullScreenOfferService::OnInterstitialStateChanged(platform::AdState state) {
    // Only a closed interstitial counts, once per showing, and those seen before promotions are
    // allowed do not bring the first promotion nearer.
    if (state != platform::AdState::closed || !ArePromotionsAllowed()) return;
    game_data::UserProfileManager& profile = _storeFront->UserProfileManager();
    profile.SetInterstitialCount(profile.InterstitialCount() + 1);
}

bool FullScreenOfferService::TryShowPromoForPlacement(PromoPlacement placement, Action onClose) {
    // Each placement has its own kind of offer, and any other placement shows none. True means an
    // offer is on its way and onClose now belongs to it; otherwise onClose runs here, before the
    // return, so a caller that continues its flow in onClose must not do so again on false.
    if (ArePromotionsAllowed()) {
        if (placement == PromoPlacement::MainScreen && TryShowRotationOfferWithTimer(onClose)) return true;
        if (placement == PromoPlacement::WinScreen && IsRemoveAdsPromoDue() &&
            ShowRemoveAdsOffer(onClose, ImpressionState::OfferPopup)) {
            return true;
        }
    }
    onClose();
    return false;
}

void FullScreenOfferService::ShowRemoveAdsPromo() {
    // Asked for directly, so neither the level nor the interstitial interval matters. It still
    // resets the interstitial count through ShowRemoveAdsOffer, which puts the next automatic
    // promotion a full interval away.
    if (RequireInternet()) ShowRemoveAdsOffer({}, ImpressionState::RegularPurchase);
}

void FullScreenOfferService::TryShowCurrentRotationOffer() {
    if (RequireInternet()) ShowRotationOffer({}, ImpressionState::RegularPurchase);
}

bool FullScreenOfferService::IsRemoveAdsPromoDue() const {
    const game_data::OffersConfigGroup& offers = _configGroups->Offers();
    const game_data::UserProfileManager& profile = _storeFront->UserProfileManager();
    if (_configGroups->InApps().DisableNoAdsPromo()) return false;
    // A limit below 1 means no limit. With a limit of 7, day 7 still passes and day 8 does not; an
    // unknown first launch gives day 0, which passes.
    if (offers.NoAdsPromoMaxDay() >= 1 && LifeDay() > offers.NoAdsPromoMaxDay()) return false;
    // An interval below 1 turns the promotion off. With an interval of 3, two closed interstitials
    // are too few and the third makes it due.
    return offers.NoAdsIntersInterval() >= 1 && profile.InterstitialCount() >= offers.NoAdsIntersInterval() &&
           profile.IsAdsEnabled();
}

bool FullScreenOfferService::TryShowRotationOfferWithTimer(const Action& onClose) {
    auto& timers = ProjectContext::Require<game_data::ITimeTrackingService>();
    // The timer is asked first, so an offer is not opened during the pause, and the pause starts
    // only once an offer is on its way: a turn without an offer costs no waiting time.
    if (!timers.IsReady(kOffersFullscreenTimerKey) || !ShowRotationOffer(onClose, ImpressionState::OfferPopup)) {
        return false;
    }
    timers.StartTracking(kOffersFullscreenTimerKey,
                         TimeSpan::FromMinutes(_configGroups->Offers().OffersFullscreenTimerMinutes()));
    return true;
}

bool FullScreenOfferService::ShowRemoveAdsOffer(const Action& onClose, ImpressionState state) {
    if (!_storeFront || !_storeFront->IsProductsLoaded()) return false;
    const auto item = _storeFront->GetItemById(store_ids::kRemoveAds);
    if (!item) return false;
    // The count starts over when the load begins, not when the window opens.
    _storeFront->UserProfileManager().SetInterstitialCount(0);
    LoadAndOpen(*item, onClose, state);
    return true;
}

bool FullScreenOfferService::ShowRotationOffer(const Action& onClose, ImpressionState state) {
    auto offer = _storeFront ? _storeFront->OfferRotationService()->GetCurrentRotationOffer() : std::nullopt;
    // An offer in its last second opened at "0:00", still for sale: it is over before the player can take it.
    if (offer && !FullScreenOfferWindow::IsOnOffer(*_storeFront, *offer)) offer.reset();
    if (offer) LoadAndOpen(*offer, onClose, state);
    return offer.has_value();
}

void FullScreenOfferService::LoadAndOpen(const game_data::StoreFrontItemData& item, const Action& onClose,
                                         ImpressionState state) {
    // The callback outlives this call, so it captures the item, the action and the state by copy;
    // the parameters are references that may be gone by the time the bundle is loaded.
    _storeFront->LoadAssetBundle({this, [=, this] { Open(item, onClose, state); }}, onClose);
}

void FullScreenOfferService::Open(const game_data::StoreFrontItemData& item, const Action& onClose,
                                  ImpressionState state) {
    ui::WindowsManager* windows = ui::WindowsManager::Current();
    const BundleTemplatePtr source = _storeFront->GetTemplateFromLoadedBundle(
        item.id == store_ids::kRemoveAds ? "remove_ads_fullscreen" : "offers_fullscreen");
    // A window that is on top already takes no data, so a second view would be left lying about.
    // The art may have come after the offer's turn ended.
    const bool canOpen = source && windows && !windows->IsOpened<FullScreenOfferWindow>() &&
                         FullScreenOfferWindow::IsOnOffer(*_storeFront, item);
    StoreFrontItem* view = canOpen ? source->Instantiate<StoreFrontItem>() : nullptr;
    // Nothing will be hidden later to run onClose, so it runs now and the caller's flow goes on.
    if (!view) return onClose();

    FullScreenOfferStoreFrontItemSettings settings{
        StoreFrontItemSettings::ForDisplay(*_storeFront, StoreFrontController::LocalizationController(),
                                           _storeFront->UserProfileManager(), item, "_fullscreen")};
    // Set for the ad removal item as well, which has no turn of its own: when the time comes, the
    // window finds that item still on offer and moves on to the next end.
    settings.endTime = _storeFront->OfferRotationService()->GetRotationEndTime();
    settings.itemInstance = view;
    settings.onClose = onClose;
    settings.impressionState = state;
    // The colours are kept under the background image's name, so an item that names none has none.
    const std::string& background = item.style.backgroundImage;
    const auto colors = background.empty() ? std::nullopt
                                           : _storeFront->ResourceManager().GetColors(
                                                 _storeFront->ContentData().bundleId, background + "_colors");
    // Without colours the settings keep their default gradient.
    if (colors) {
        settings.backgroundGradientColor1 = colors->color1;
        settings.backgroundGradientColor2 = colors->color2;
    }

    windows->GetNode()->SetActive(true);
    windows->Open<FullScreenOfferWindow>(std::move(settings),
                                         std::make_shared<kit::IndependentWindowTransition>(
                                             kit::QuilTransitionType::Forward, kit::QuilTransitionDirection::DownToUp));
    // Comes last: the template, the view and the colours have all been taken from the bundle's
    // content by now.
    _storeFront->UnloadBundle();
}

}  // namespace veltrix::screens
