/*
 * Drives one booster lesson from its setup through the player's choice to the clean-up. For a
 * booster other than the eraser, a tap on the control ends the lesson at once. For the eraser that
 * tap only plays the click animation, and the lesson then waits for a board event: an arrow being
 * selected or the eraser being disabled. A tap on the dimming ends the lesson for any booster.
 * Complete sets the flag that keeps OnSubscribe from starting it again. OnInit must come first,
 * because the eraser handlers use the animations it creates.
 */
#include "screens/game/tutorials/boosters/GameWindowBoosterTutorialContentController.h"

#include "board/GameBoard.h"
#include "core/container/ProjectContext.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "screens/game/window/GameWindowController.h"

namespace veltrix::screens {
namespace {

using game_data::BoosterType;

constexpr char kActionTap[] = "tap";
constexpr char kActionUse[] = "use";

}  // namespace

GameWindowBoosterTutorialContentController::GameWindowBoosterTutorialContentController(
    GameWindowBoosterTutorialContentView* view, std::vector<Ref<IBoosterTutorialButton>> buttons,
    std::vector<Ref<Node>> eraserDependentObjects)
    : AbstractWindowContentController(view),
      _buttons(std::move(buttons)),
      _eraserDependentObjects(std::move(eraserDependentObjects)),
      _analytics(core::ProjectContext::GetInstance<game_services::GameAnalyticsController>()) {}

// The view builds its caption key from this too, so a name changed here changes both: MagicStick
// gives booster_tutorial_magic_stick.
std::string GameWindowBoosterTutorialContentController::BoosterName(BoosterType booster) {
    switch (booster) {
        case BoosterType::Hint: return "hint";
        case BoosterType::Eraser: return "eraser";
        case BoosterType::MagicStick: return "magic_stick";
        case BoosterType::Grid: return "grid";
        default: return ToLower(EnumName(booster));
    }
}

void GameWindowBoosterTutorialContentController::OnInit(Data data) {
    AbstractWindowContentController::OnInit(std::move(data));
    if (IBoosterTutorialButton* button = _model.boosterButton) button->SetCounterVisibleByTutorial(false);
    // The three animations stay empty for other boosters, so code that dereferences them must be
    // reached for the eraser only.
    if (!IsEraser()) return;

    _eraserTutorialButtonsAnimation.emplace(_buttons, _model.buttonsLayoutGroup.Get());
    std::vector<Ref<CanvasGroup>> groups;
    for (const Ref<Node>& object : _eraserDependentObjects) {
        if (!object) continue;
        CanvasGroup* group = object->GetComponent<CanvasGroup>();
        if (!group) {
            group = object->AddComponent<CanvasGroup>();
            // Groups found on the object are not recorded, so the clean-up leaves them in place;
            // both kinds are faded.
            _eraserDependentCanvasGroups.emplace_back(group);
        }
        groups.emplace_back(group);
    }
    // Keeps a plain pointer into the optional above, which must therefore be filled first and not
    // be reset while this is in use.
    _eraserTutorialClickAnimation.emplace(_view.Get(), &*_eraserTutorialButtonsAnimation, groups);
    _eraserTutorialFinishAnimation.emplace(_view.Get(), groups);
}

void GameWindowBoosterTutorialContentController::OnSubscribe() {
    if (_isTutorialCompleted) return;
    AbstractWindowContentController::OnSubscribe();
    if (IBoosterTutorialButton* button = _model.boosterButton) {
        button->SetOnTutorialClick({this, &GameWindowBoosterTutorialContentController::OnTutorialClick});
    }
    if (_analytics) _analytics->SendTutorialDisplay(Screen());
    if (IsEraser() && _model.gameBoard) {
        board::GameBoard& board = *_model.gameBoard;
        board.ArrowToEraseSelected.Subscribe(this, &GameWindowBoosterTutorialContentController::OnArrowToEraseSelected);
        board.ArrowMoveCorrect.Subscribe(this, &GameWindowBoosterTutorialContentController::OnArrowMoveCorrect);
        board.EraserDisabled.Subscribe(this, &GameWindowBoosterTutorialContentController::OnEraserDisabled);
    }
    _view->Subscribe({this, &GameWindowBoosterTutorialContentController::OnBackgroundClick});
}

void GameWindowBoosterTutorialContentController::OnUnsubscribe() {
    AbstractWindowContentController::OnUnsubscribe();
    if (IBoosterTutorialButton* button = _model.boosterButton) button->SetOnTutorialClick({});
    if (board::GameBoard* board = _model.gameBoard) {
        board->ArrowToEraseSelected.UnsubscribeAll(this);
        board->ArrowMoveCorrect.UnsubscribeAll(this);
        board->EraserDisabled.UnsubscribeAll(this);
    }
    if (!_view) return;
    _view->Unsubscribe();
    // Undoes the switch-off made by a tap; with the canvas already removed it does nothing.
    _view->SetButtonInputEnabled(true);
}

void GameWindowBoosterTutorialContentController::Complete() {
    _isTutorialCompleted = true;
    if (IBoosterTutorialButton* button = _model.boosterButton) button->SetCounterVisibleByTutorial(true);
}

void GameWindowBoosterTutorialContentController::ShowBanner() {
    if (GameWindowController* window = _model.gameWindowController) window->ShowBanner();
}

void GameWindowBoosterTutorialContentController::HideOverlay() {
    // The control loses its canvas and the banner is shown before the overlay's node is switched
    // off, as the hide animation runs this action first.
    _view->PlayHideAnimation({this,
                              [this] {
                                  _view->RemoveCanvasFromButton();
                                  ShowBanner();
                              }},
                             false);
}

void GameWindowBoosterTutorialContentController::RemoveEraserHandlers() {
    if (board::GameBoard* board = _model.gameBoard) {
        board->ArrowToEraseSelected.UnsubscribeAll(this);
        board->ArrowMoveCorrect.UnsubscribeAll(this);
        board->EraserDisabled.UnsubscribeAll(this);
    }
}

void GameWindowBoosterTutorialContentController::DestroyAddedCanvasGroups() {
    GameWindowBoosterTutorialContentView::RemoveCanvasGroupsForEraser(_eraserDependentCanvasGroups);
    _eraserDependentCanvasGroups.clear();
}

// The player's choices

void GameWindowBoosterTutorialContentController::OnTutorialClick() {
    // Both tap targets are shut off before anything plays, so a second tap during the fade does
    // not run the lesson's steps twice.
    if (IBoosterTutorialButton* button = _model.boosterButton) button->SetOnTutorialClick({});
    _view->SetButtonInputEnabled(false);
    _view->Unsubscribe();
    if (_analytics) _analytics->SendTutorialAction(Screen(), kActionTap);
    if (IsEraser()) {
        // Complete waits for the board's event, and the "use" action is sent only if an arrow is
        // selected.
        _eraserTutorialClickAnimation->Play({this, [this] { _view->RemoveCanvasFromButton(); }});
        return;
    }
    if (_analytics) _analytics->SendTutorialAction(Screen(), kActionUse);
    Complete();
    HideOverlay();
}

// Dismissing completes the lesson without sending an action. The board handlers go as well, so
// that a later use of the eraser does not start the return animations.
void GameWindowBoosterTutorialContentController::OnBackgroundClick() {
    if (IBoosterTutorialButton* button = _model.boosterButton) button->SetOnTutorialClick({});
    _view->Unsubscribe();
    _view->SetButtonInputEnabled(false);
    HideOverlay();
    RemoveEraserHandlers();
    Complete();
}

void GameWindowBoosterTutorialContentController::OnArrowToEraseSelected(board_view::ArrowController&) {
    if (_analytics) _analytics->SendTutorialAction(Screen(), kActionUse);
    Complete();
    // ArrowMoveCorrect stays subscribed: the HUD returns now, but the controls wait for the
    // arrow's move. Dropping EraserDisabled keeps the finish from playing twice.
    if (board::GameBoard* board = _model.gameBoard) {
        board->ArrowToEraseSelected.UnsubscribeAll(this);
        board->EraserDisabled.UnsubscribeAll(this);
    }
    _eraserTutorialFinishAnimation->Play({this, &GameWindowBoosterTutorialContentController::DestroyAddedCanvasGroups});
}

void GameWindowBoosterTutorialContentController::OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs&) {
    if (board::GameBoard* board = _model.gameBoard) board->ArrowMoveCorrect.UnsubscribeAll(this);
    _eraserTutorialButtonsAnimation->PlayShow({this, &GameWindowBoosterTutorialContentController::ShowBanner});
}

// Putting the eraser away brings back the HUD and the controls together; removing the move handler
// first means that a later move does not start PlayShow again.
void GameWindowBoosterTutorialContentController::OnEraserDisabled(bool) {
    Complete();
    RemoveEraserHandlers();
    _eraserTutorialButtonsAnimation->PlayShow({this, &GameWindowBoosterTutorialContentController::ShowBanner});
    _eraserTutorialFinishAnimation->Play({this, &GameWindowBoosterTutorialContentController::DestroyAddedCanvasGroups});
}

}  // namespace veltrix::screens
