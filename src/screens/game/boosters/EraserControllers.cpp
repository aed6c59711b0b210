/*
 * Runs the eraser toggle from the click to the spent item. A click switches eraser mode over on
 * the board, and an arrow chosen in that mode starts a camera move, then the eraser animation,
 * then the erase itself. The board's EraserDisabled event ends the mode and decides whether an
 * eraser is subtracted. _isEnabled ties these steps together: it is true from switching on until a
 * second click or that event. The ads variant keeps this path and changes what a click does with
 * no stock.
 */
#include "screens/game/boosters/EraserControllers.h"

#include "board/GameController.h"
#include "board/boosters/BoostersController.h"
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

// Used both for the use event and for the video request, so the two report the booster under the
// same name.
constexpr char kEraser[] = "eraser";

}  // namespace

GameWindowEraserToggleController::GameWindowEraserToggleController(BoosterToggleContentView* view)
    : BoosterContentController(view), _button(dynamic_cast<QuilToggleButtonCounterColored*>(view->Button())) {
    // The cast gives null when the toggle is not the one with a counter. The controller then works
    // without showing a number, so _button has to be tested before each use.
    if (_button) _button->SetAmount(Count(StoreFrontCurrencies::BoosterErase));
    view->Button()->Initialize(false);
    _eraserAnimation = view->GetAnimation<EraserButtonAnimation>();
}

void GameWindowEraserToggleController::OnInit(Data data) {
    _inventory->ItemChanged.Subscribe(this, &GameWindowEraserToggleController::OnInventoryItemChanged);
    BoosterContentController::OnInit(std::move(data));
    // The board is fetched after the base class has received the data, and it is dereferenced
    // without a test, so it must exist by then. OnUnload does test it, as the board may already be
    // gone.
    board::GameBoard& board = *Board();
    board.EraserDisabled.Subscribe(this, &GameWindowEraserToggleController::GameBoardOnEraserDisabled);
    board.ArrowToEraseSelected.Subscribe(this, &GameWindowEraserToggleController::OnArrowToEraseSelected);
}

void GameWindowEraserToggleController::OnUnload() {
    if (_inventory) _inventory->ItemChanged.UnsubscribeAll(this);
    if (board::GameBoard* board = Board()) {
        board->EraserDisabled.UnsubscribeAll(this);
        board->ArrowToEraseSelected.UnsubscribeAll(this);
    }
    BoosterContentController::OnUnload();
}

void GameWindowEraserToggleController::OnSubscribe() {
    // The lambda makes a virtual call, so one subscription here also serves the ads variant's own
    // OnClick.
    View()->Button()->OnClickEvent.Subscribe(this, [this] { OnClick(); });
    BoosterContentController::OnSubscribe();
}

void GameWindowEraserToggleController::OnUnsubscribe() {
    if (_view) View()->Button()->OnClickEvent.UnsubscribeAll(this);
    BoosterContentController::OnUnsubscribe();
}

void GameWindowEraserToggleController::OnInventoryItemChanged(StoreFrontCurrencies currency, int32_t count) {
    if (currency == StoreFrontCurrencies::BoosterErase && _button) _button->UpdateAmount(count, true);
}

void GameWindowEraserToggleController::OnClick() {
    if (IsAnyBoosterActive()) return;
    // The stock is just checked, not reduced: with one eraser, a first click switches the mode on,
    // a second switches it off, and the count is still 1.
    if (Count(StoreFrontCurrencies::BoosterErase) != 0) {
        ActivateAndSpendBooster();
        return;
    }
    OpenGetBoosterPopup(game_data::BoosterType::Eraser, *this);
}

void GameWindowEraserToggleController::ActivateAndSpendBooster() {
    PlaySelectionHaptic();
    // The flag changes before the board is told. When switching off, an EraserDisabled event
    // raised in reply then finds it false and is ignored, so nothing is spent.
    _isEnabled = !_isEnabled;
    View()->Button()->UpdateState(_isEnabled, false);
    _gameController->SwitchEraser(_isEnabled);
    if (!_model.toastController) return;
    if (_isEnabled) {
        _model.toastController->ShowAnimated();
    } else {
        _model.toastController->HideAnimated();
    }
}

void GameWindowEraserToggleController::OnArrowToEraseSelected(board_view::ArrowController& arrow) {
    if (IsAnyBoosterActive()) return;
    _boostersController->ActivateEraser();
    // The toggle goes back to its normal look as soon as an arrow is chosen, but _isEnabled stays
    // true. GameBoardOnEraserDisabled needs it that way, or the eraser would not be charged.
    View()->Button()->UpdateState(false, false);
    View()->Button()->TransitionToNormal(false);
    View()->Button()->UpdateStyle(kit::BadgedButtonState::Normal);
    // Input stays locked through the camera move and the eraser animation, so no other arrow can
    // be chosen meanwhile. OnEraserReachedTail releases it.
    _gameController->LockInput();
    // The callback runs after this method has returned, so it holds a Ref and tests it instead of
    // relying on the reference parameter.
    const Ref<board_view::ArrowController> chosen = &arrow;
    _gameController->AnimateToCenterAndZoomOut({this, [this, chosen] {
                                                    if (!chosen) return;
                                                    board::GameBoard& board = *Board();
                                                    // Without an animation the last step is called
                                                    // directly, so the erase still starts and the input
                                                    // is still unlocked.
                                                    if (!_eraserAnimation) {
                                                        OnEraserReachedTail(*chosen);
                                                        return;
                                                    }
                                                    _eraserAnimation->StartEraserAnimation(
                                                        board.RenderCamera(), board.BoardRect(), *chosen,
                                                        board.GetEraseIconPath(*chosen),
                                                        {this, &GameWindowEraserToggleController::OnEraserReachedTail});
                                                }});
}

void GameWindowEraserToggleController::OnEraserReachedTail(board_view::ArrowController& arrow) {
    arrow.HighlightForErase();
    _gameController->StartEraseProcess(arrow);
    _gameController->UnlockInput();
}

void GameWindowEraserToggleController::GameBoardOnEraserDisabled(bool subtract) {
    // ShowSwitchedOff clears the flag, so a repeated event stops here and one switch-on costs at
    // most one eraser.
    if (!_isEnabled) return;
    ShowSwitchedOff();
    // Without subtract the mode just ends: the toggle and toast are reset, and stock, save and
    // analytics stay untouched.
    if (!subtract) return;
    _inventory->SpendItem(StoreFrontCurrencies::BoosterErase, 1);
    if (auto* save = Board()->GameSave()) save->EraserUsed();
    _analytics->SendHintUse(kEraser);
}

// Resets the flag, toggle and toast without calling SwitchEraser, because it runs in answer to the
// board having already ended the mode.
void GameWindowEraserToggleController::ShowSwitchedOff() {
    _isEnabled = false;
    kit::QuilToggleButton& toggle = *View()->Button();
    toggle.UpdateState(false, false);
    toggle.TransitionToNormal(false);
    toggle.UpdateStyle(kit::BadgedButtonState::Normal);
    if (_model.toastController) _model.toastController->HideAnimated();
}

// Variants

void GameWindowEraserToggleAdsController::OnInit(Data data) {
    GameWindowEraserToggleController::OnInit(std::move(data));
    if (!_button) return;
    _button->usePlusSign = false;
    // The amount is set again because the constructor set it before the plus sign was turned off.
    _button->SetAmount(Count(StoreFrontCurrencies::BoosterErase));
}

void GameWindowEraserToggleAdsController::OnClick() {
    // Unlike the base version, a click is also ignored while an auto-resolve is in progress,
    // before any sound is played.
    if (IsAnyBoosterActive() || _gameController->IsAutoResolveInProgress()) return;
    kit::PlayClick();
    if (Count(StoreFrontCurrencies::BoosterErase) > 0) {
        ActivateAndSpendBooster();
        return;
    }
    // With no stock, a video is requested instead of opening the popup. The placement depends on
    // in-app mode, and useNow is given the same switch that a click with stock uses.
    RequestBoosterForVideo({.analyticsType = kEraser,
                            .currency = StoreFrontCurrencies::BoosterErase,
                            .placement = IsInApp() ? placements::kInAppGameEraser : placements::kGameEraserRewarded,
                            .useNow = {this, &GameWindowEraserToggleAdsController::ActivateAndSpendBooster},
                            .view = View()});
}

}  // namespace veltrix::screens
