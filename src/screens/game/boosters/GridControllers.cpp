/*
 * Runs the grid button in three layers, where the paid classes put their own tap rules in front of
 * the plain toggle. A tap that goes through ends in Switch, which turns the board's grid over and
 * brings the button into line, and the GridDisabled event resets the button when the board drops
 * the grid itself. The in-app layer spends a booster for a switch-on, and the ads layer keeps a
 * mark in the level's save that makes later switches free.
 */
#include "screens/game/boosters/GridControllers.h"

#include <utility>

#include "board/GameController.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {
namespace {

namespace placements = game_services::constants::ads_placements;
using game_data::StoreFrontCurrencies;

constexpr char kGrid[] = "grid";

}  // namespace

// Free

GameWindowGridToggleController::GameWindowGridToggleController(BoosterToggleContentView* view)
    : BoosterContentController(view) {
    // A virtual call in a constructor runs this class's version, never a subclass's, so the in-app
    // variant uses the other constructor and calls its own.
    Initialize();
}

void GameWindowGridToggleController::Initialize() {
    View()->Button()->Initialize(false);
}

void GameWindowGridToggleController::OnSubscribe() {
    View()->Button()->OnClickEvent.Subscribe(this, [this] { OnClick(); });
    Board()->GridDisabled.Subscribe(this, &GameWindowGridToggleController::GameBoardOnGridDisabled);
    BoosterContentController::OnSubscribe();
}

void GameWindowGridToggleController::OnUnsubscribe() {
    if (_view) View()->Button()->OnClickEvent.UnsubscribeAll(this);
    if (board::GameBoard* board = Board()) board->GridDisabled.UnsubscribeAll(this);
    BoosterContentController::OnUnsubscribe();
}

void GameWindowGridToggleController::OnClick() {
    if (IsAnyBoosterActive() || _gameController->IsAutoResolveInProgress()) return;
    Switch();
}

void GameWindowGridToggleController::Switch() {
    PlaySelectionHaptic();
    // The board is asked, not `_isEnabled`, which tells GameBoardOnGridDisabled whether the grid
    // was switched on here. The flag is set before SwitchGrid, so a GridDisabled raised within
    // that call finds it up to date.
    const bool isOn = !Board()->IsGridEnabled();
    _isEnabled = isOn;
    View()->Button()->UpdateState(isOn, false);
    _gameController->SwitchGrid(isOn);
    if (isOn) _analytics->SendHintUse(kGrid);
}

// The board says so after every launch, even with the grid off, and after the win has greyed the bar.
void GameWindowGridToggleController::GameBoardOnGridDisabled() {
    const bool wasOn = std::exchange(_isEnabled, false);
    kit::QuilToggleButton& toggle = *View()->Button();
    // A switch to off always starts from on: replayed on a toggle that is off already, it would flash its on badge.
    if (toggle.State()) toggle.UpdateState(false, false);
    // A launch with the grid off ends here, so the look is reset once for a switch-on and not
    // after every move.
    if (!wasOn) return;
    // A selected look lasts only while the grid is on; a bar greyed by a booster at work stays grey.
    if (toggle.IsInteractable()) {
        toggle.TransitionToNormal(false);
        return;
    }
    toggle.TransitionToNormal(true);
    toggle.UpdateStyle(kit::BadgedButtonState::Disabled);
}

// In-app

// The count goes in before the toggle is set up, which then shows it at once rather than rolling to it.
GameWindowGridToggleInAppsController::GameWindowGridToggleInAppsController(BoosterToggleContentView* view)
    : GameWindowGridToggleController(view, Uninitialized{}) {
    Initialize();
}

void GameWindowGridToggleInAppsController::Initialize() {
    // Null when the view carries another kind of toggle; the count is then skipped here and in
    // OnInventoryItemChanged.
    _button = dynamic_cast<QuilToggleButtonCounterColored*>(View()->Button());
    if (_button) _button->SetAmount(Count(StoreFrontCurrencies::BoosterGrid));
    GameWindowGridToggleController::Initialize();
}

void GameWindowGridToggleInAppsController::OnInit(Data data) {
    _inventory->ItemChanged.Subscribe(this, &GameWindowGridToggleInAppsController::OnInventoryItemChanged);
    GameWindowGridToggleController::OnInit(std::move(data));
}

void GameWindowGridToggleInAppsController::OnUnload() {
    if (_inventory) _inventory->ItemChanged.UnsubscribeAll(this);
    GameWindowGridToggleController::OnUnload();
}

void GameWindowGridToggleInAppsController::OnInventoryItemChanged(StoreFrontCurrencies currency, int32_t count) {
    if (currency == StoreFrontCurrencies::BoosterGrid && _button) _button->UpdateAmount(count, true);
}

bool GameWindowGridToggleInAppsController::IsGridOn() const {
    return Board()->IsGridEnabled();
}

void GameWindowGridToggleInAppsController::ActivateAndSpendBooster() {
    // The same test as in the plain OnClick, made before anything is spent: that method refuses
    // silently, and the booster would go for a grid that never came on.
    if (IsAnyBoosterActive() || _gameController->IsAutoResolveInProgress()) return;
    TurnEraserOff();
    // Named in full on purpose: a virtual call would land in a paid OnClick, which leads back here
    // while the grid is off.
    GameWindowGridToggleController::OnClick();
    _inventory->SpendItem(StoreFrontCurrencies::BoosterGrid, 1);
}

// With 3 boosters, the grid off and the board idle, a tap spends one and leaves 2. The next tap
// finds the grid on, passes both branches and switches it off, with 2 still in stock.
void GameWindowGridToggleInAppsController::OnClick() {
    kit::PlayClick();
    const bool hasGrid = Count(StoreFrontCurrencies::BoosterGrid) > 0;
    if (!hasGrid && !IsGridOn()) {
        TurnEraserOff();
        OpenGetBoosterPopup(game_data::BoosterType::Grid, *this);
        return;
    }
    if (hasGrid && !IsGridOn()) {
        ActivateAndSpendBooster();
        return;
    }
    TurnEraserOff();
    GameWindowGridToggleController::OnClick();
}

// Paid once a level

bool GameWindowGridToggleAdsControllerAndroid::IsGridPurchasedForLevel() const {
    const auto* save = Board() ? Board()->GameSave() : nullptr;
    return save && save->GridPurchasedForLevel();
}

void GameWindowGridToggleAdsControllerAndroid::MarkGridPurchasedForLevel() {
    if (IsGridPurchasedForLevel()) return;
    if (auto* save = Board()->GameSave()) save->GridPurchased();
    // A video may pay after the control has gone.
    if (auto* view = View()) view->SetBadgeActive(false);
}

void GameWindowGridToggleAdsControllerAndroid::ShowLogic() {
    GameWindowGridToggleInAppsController::ShowLogic();
    // The mark comes from the save, so a level taken up again after it was paid for shows no
    // badge.
    if (IsGridPurchasedForLevel()) View()->SetBadgeActive(false);
}

void GameWindowGridToggleAdsControllerAndroid::OnClick() {
    if (IsAnyBoosterActive()) return;
    kit::PlayClick();
    // A grid that is paid for or already on goes to the plain toggle below. For a video, the grant
    // marks the level as paid, and `useNow` meets the same checks as a tap that spends from the
    // stock.
    if (!IsGridPurchasedForLevel() && !IsGridOn()) {
        if (Count(StoreFrontCurrencies::BoosterGrid) == 0) {
            TurnEraserOff();
            RequestBoosterForVideo(
                {.analyticsType = kGrid,
                 .currency = StoreFrontCurrencies::BoosterGrid,
                 .placement = placements::kGameGridRewarded,
                 .onGranted = {this, &GameWindowGridToggleAdsControllerAndroid::MarkGridPurchasedForLevel},
                 .useNow = {this, &GameWindowGridToggleAdsControllerAndroid::ActivateAndSpendBooster},
                 .view = View()});
            return;
        }
        ActivateAndSpendBooster();
        MarkGridPurchasedForLevel();
        return;
    }
    TurnEraserOff();
    GameWindowGridToggleController::OnClick();
}

}  // namespace veltrix::screens
