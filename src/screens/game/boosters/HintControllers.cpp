/*
 * Decides what a tap on the hint button costs: nothing, one hint from the stock, a video or a
 * visit to the popup. The base class takes these in that order, and the variants replace single
 * steps of it, such as the free case, the placement or the whole tap. Paid hints pass through
 * ActivateAndSpendBooster, also when a video leads to one.
 */
#include "screens/game/boosters/HintControllers.h"

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/Constants.h"
#include "screens/game/boosters/BoosterButtons.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {
namespace {

namespace placements = game_services::constants::ads_placements;
using game_data::StoreFrontCurrencies;

constexpr char kHint[] = "hint";

}  // namespace

GameWindowHintController::GameWindowHintController(BoosterButtonContentView* view)
    : PushBoosterController(view, StoreFrontCurrencies::BoosterHint),
      _userProfileManager(&core::ProjectContext::Require<game_data::UserProfileManager>()) {}

void GameWindowHintController::OnSubscribe() {
    // Takes any arguments and drops them, so one handler fits both events. The call is virtual, so
    // each variant refreshes by its own rules.
    const auto update = [this](auto...) { UpdateButtonAvailability(); };
    _gameController->ModelChanged.Subscribe(this, update);
    _userProfileManager->IsAdsEnabledChanged.Subscribe(this, update);
    PushBoosterController::OnSubscribe();
}

void GameWindowHintController::OnUnsubscribe() {
    // The services are tested because they can be gone before the controller is unsubscribed.
    if (_gameController) _gameController->ModelChanged.UnsubscribeAll(this);
    if (_userProfileManager) _userProfileManager->IsAdsEnabledChanged.UnsubscribeAll(this);
    PushBoosterController::OnUnsubscribe();
}

bool GameWindowHintController::IsFreeWithoutAds() const {
    return !_userProfileManager->IsAdsEnabled() && !IsCustomComposition();
}

std::string GameWindowHintController::RewardedPlacement() const {
    return placements::kGameHintRewarded;
}

void GameWindowHintController::UpdateButtonAvailability() {
    ApplyAvailability(_gameController->IsHintAvailable());
    View()->SetBadgeActive(!IsFreeWithoutAds());
}

void GameWindowHintController::OnClick() {
    if (IsAnyBoosterActive()) return;
    PlaySelectionHaptic();
    // Comes before the stock, so free hints leave it alone: with 3 in stock and ads off, a tap
    // shows a hint and 3 remain. With ads on, the same tap leaves 2.
    if (IsFreeWithoutAds()) {
        _gameController->ShowHint();
        return;
    }
    if (Stock() > 0) {
        ActivateAndSpendBooster();
        return;
    }
    kit::PlayClick();
    RequestBoosterForVideo({.analyticsType = kHint,
                            .currency = StoreFrontCurrencies::BoosterHint,
                            .placement = RewardedPlacement(),
                            .useNow = {this, &GameWindowHintController::ActivateAndSpendBooster},
                            .view = View()});
}

void GameWindowHintController::ActivateAndSpendBooster() {
    // Showing comes first and decides the charge: when ShowHint returns false, the stock stays as
    // it was.
    if (_gameController->ShowHint()) _inventory->SpendItem(StoreFrontCurrencies::BoosterHint, 1);
}

// Variants

void GameWindowHintAdsController::OnInit(Data data) {
    GameWindowHintController::OnInit(std::move(data));
    if (!IsInApp() || IsInAppFeaturesActive()) return;
    if (auto* inApps = dynamic_cast<QuilBoosterButtonInApps*>(&Button())) {
        inApps->usePlusSign = false;
        // The amount is set again after the plus sign is turned off, so that the button is updated
        // with the new setting.
        inApps->UpdateAmount(Stock(), false);
    }
}

std::string GameWindowHintAdsController::RewardedPlacement() const {
    return IsInApp() ? placements::kInAppGameHint : placements::kGameHintRewarded;
}

void GameWindowHintAdsController::UpdateButtonAvailability() {
    ApplyAvailability(_gameController->IsHintAvailable());
    View()->SetBadgeActive(true);
}

void GameWindowHintInAppController::UpdateButtonAvailability() {
    ApplyAvailability(_gameController->IsHintAvailable());
}

// Does not ask IsFreeWithoutAds, so in this mode a hint costs stock even for a player without ads.
// Unlike the base, it also refuses taps while the board resolves itself.
void GameWindowHintInAppController::OnClick() {
    if (IsAnyBoosterActive() || _gameController->IsAutoResolveInProgress()) return;
    TurnEraserOff();
    PlaySelectionHaptic();
    if (Stock() > 0) {
        ActivateAndSpendBooster();
        return;
    }
    OpenGetBoosterPopup(game_data::BoosterType::Hint, *this);
}

}  // namespace veltrix::screens
