/*
 * Takes a wand from the tap to its start in stages. The tap looks for a wand in stock,
 * ActivateAndSpendBooster marks the booster active, locks input and centres the board, and
 * OnBoardCentred sends the icon off and only then charges for it. The board's own
 * ActivateMagicStickBooster is handed to the flight as its callback. The ads variant changes what
 * happens when the stock is empty.
 */
#include "screens/game/boosters/MagicStickControllers.h"

#include "board/GameController.h"
#include "board/boosters/BoostersController.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "screens/game/boosters/BoosterButtonAnimations.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {
namespace {

namespace placements = game_services::constants::ads_placements;
using game_data::StoreFrontCurrencies;

constexpr char kMagicStick[] = "magic_stick";

}  // namespace

GameWindowMagicStickController::GameWindowMagicStickController(BoosterButtonContentView* view)
    : PushBoosterController(view, StoreFrontCurrencies::BoosterWand) {}

void GameWindowMagicStickController::OnInit(Data data) {
    _gameController->ModelChanged.Subscribe(this, [this] { UpdateButtonAvailability(); });
    PushBoosterController::OnInit(std::move(data));
}

void GameWindowMagicStickController::OnUnload() {
    if (_gameController) _gameController->ModelChanged.UnsubscribeAll(this);
    PushBoosterController::OnUnload();
}

void GameWindowMagicStickController::UpdateButtonAvailability() {
    ApplyAvailability(_gameController->IsMagicStickAvailable());
}

bool GameWindowMagicStickController::UseWandIfAny() {
    TurnEraserOff();
    PlaySelectionHaptic();
    // The result tells whether there was a wand, not whether it started. A refused start still
    // returns true, so a player who owns a wand is not sent to the popup or a video.
    if (Stock() < 1) return false;
    ActivateAndSpendBooster(false);
    return true;
}

void GameWindowMagicStickController::OnClick() {
    if (UseWandIfAny()) return;
    OpenGetBoosterPopup(game_data::BoosterType::MagicStick, *this);
}

void GameWindowMagicStickController::ActivateAndSpendBooster(bool isFree) {
    if (_boostersController->IsAnyBoosterActive() || !_gameController->CanActivateMagicStickBooster()) return;
    // Active from the tap on: the glide takes a while, and a second tap in it must not spend a second wand.
    _boostersController->ActivateMagicStick();
    // OnBoardCentred relies on this lock and on the active mark above: its early exit has to undo
    // both, or the board would stay blocked.
    _gameController->LockInput();
    _gameController->AnimateToCenterAndZoomOut({this, [this, isFree] { OnBoardCentred(isFree); }});
}

void GameWindowMagicStickController::OnBoardCentred(bool isFree) {
    auto* animation = _view ? View()->GetAnimation<MagicStickButtonAnimation>() : nullptr;
    if (!animation) {
        // Nothing will start the wand, so give the board back as it was.
        _gameController->UnlockInput();
        _boostersController->DeactivateMagicStick();
        return;
    }
    animation->FlyToStartPosition({_gameController.Get(), &board::GameController::ActivateMagicStickBooster});
    // A free wand leaves the stock, the save's wand count and the analytics untouched. A paid one
    // is charged here, once the flight has begun, so a missing view or animation costs the player
    // nothing.
    if (isFree) return;
    _inventory->SpendItem(StoreFrontCurrencies::BoosterWand, 1);
    if (auto* save = Board() ? Board()->GameSave() : nullptr) save->WandUsed();
    _analytics->SendHintUse(kMagicStick);
}

// Variant

void GameWindowMagicStickAdsController::OnInit(Data data) {
    GameWindowMagicStickController::OnInit(std::move(data));
    if (!IsInApp() || IsInAppFeaturesActive()) return;
    if (auto* inApps = dynamic_cast<QuilBoosterButtonInApps*>(&Button())) {
        inApps->usePlusSign = false;
        inApps->UpdateLayout();
    }
}

void GameWindowMagicStickAdsController::OnClick() {
    // The order matters: UseWandIfAny turns the eraser off and plays the haptic even with no wand
    // in stock, so a running booster has to stop the tap first.
    if (IsAnyBoosterActive() || UseWandIfAny()) return;
    kit::PlayClick();
    // `useNow` passes false, so a wand from a video is charged like any other. The lambda picks
    // the overload that takes `isFree`.
    RequestBoosterForVideo(
        {.analyticsType = kMagicStick,
         .currency = StoreFrontCurrencies::BoosterWand,
         .placement = IsInApp() ? placements::kInAppGameMagicWand : placements::kGameMagicStickRewarded,
         .useNow = {this, [this] { ActivateAndSpendBooster(false); }},
         .view = View()});
}

}  // namespace veltrix::screens
