/*
 * Turns the events of the board into changes of the level's model and its save. The constructor
 * picks a saved or a fresh model, and `InitializeView` shows it and subscribes the handlers. A
 * wrong move marks its arrow and queues it in `_autoResolve`, while a correct one marks it solved
 * and takes it out again. When no arrow remains, `HandleLevelCompletion` ends the level. When the
 * attempts run out, `CheckLevelFailed` leads to `Lose`, and `ContinueAfterFail` can bring the
 * level back into play.
 */
#include "board/GameController.h"

#include <set>
#include <utility>

#include "board/moves/MovesStartBalance.h"
#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "game_data/config/ConfigGroups.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_data/saves/GameTimeDataManager.h"
#include "game_services/analytics/CurrencyAnalyticsController.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/features/IAchievementsWrapper.h"
#include "game_services/feedback/HapticController.h"
#include "game_services/feedback/SoundManager.h"
#include "game_services/modes/GameModeController.h"
#include "game_services/windows/IGameWindow.h"
#include "levels/validation/LevelBounds.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::board {

using namespace game_services;
using core::ProjectContext;
using levels::ArrowState;

namespace {

// One move for each arrow plus the extra moves of the balance: 40 arrows and 5 extra moves give
// 45.
int CalculateMovesStartCount(const levels::LevelData& level, const MovesLevelContext& context) {
    return std::ssize(level.arrows) + ProjectContext::Require<IMovesStartBalance>().GetExtraMoves(context);
}

IGameWindowHost& WindowHost() {
    return ProjectContext::Require<IGameWindowHost>();
}

}  // namespace

GameController::GameController(GameModeController& gameModeController, BoostersController& boostersController,
                               game_data::GameSaveDataManager& gameSave, game_data::GameTimeDataManager& timeSave,
                               ui::WindowsManager& windowsManager, CurrencyAnalyticsController& currencyAnalytics,
                               HapticController& haptic, IAchievementsWrapper& achievementsWrapper)
    : _gameModeController(gameModeController),
      _boostersController(boostersController),
      _gameSave(gameSave),
      _timeSave(timeSave),
      _windowsManager(windowsManager),
      _currencyAnalytics(currencyAnalytics),
      _haptic(haptic),
      _achievementsWrapper(achievementsWrapper),
      _gameData(gameModeController.GameData()) {
    // A damaged save would otherwise keep its level unplayable for good.
    _isFromSave = gameSave.HasSavedGame() && gameSave.Model() && !levels::FindBoundsError(*gameSave.Model());
    if (_isFromSave) {
        ResumeLevel();
    } else {
        StartLevel();
    }
}

GameController::~GameController() = default;

void GameController::StartLevel() {
    _currentModel = _gameData->LevelData();
    const auto& inventory = ProjectContext::Require<game_data::UserInventoryManager>();
    const int coins = inventory.GetItemCount(game_data::StoreFrontCurrencies::Coins);
    _gameSave->Init(_gameData->LevelId(), _currentModel, kLivesCount, coins);
    TryStartMovesLevel();
}

void GameController::TryStartMovesLevel() {
    const auto context = _gameModeController->TryGetMovesLevelContext(_gameData);
    // Without a context the level is played with lives, and `_movesLevelStartCount` stays 0.
    if (!context) return;
    _movesLevelStartCount = CalculateMovesStartCount(*_gameData->LevelData(), *context);
    _gameSave->InitMoves(_movesLevelStartCount);
}

void GameController::ResumeLevel() {
    _currentModel = _gameSave->Model();
    // The save does not hold the id, and the padlocks take their colours from it.
    if (const auto level = _gameData->LevelData()) _currentModel->id = level->id;
    _autoResolve.RestoreOrder(*_currentModel);
    _gameSave->EnsureOriginalLevelData(_gameData->LevelData());
    _gameSave->RestoreLevelMode();
    RestoreMovesLevelStartCount();
}

void GameController::RestoreMovesLevelStartCount() {
    if (!_gameSave->IsMovesLevel()) return;
    // The moves left are the fallback, which stands when there is no context or no level to count
    // from.
    _movesLevelStartCount = _gameSave->MovesRemaining();
    const auto original = _gameSave->OriginalLevelData();
    const auto level = original ? original : _gameData->LevelData();
    if (const auto context = _gameModeController->TryGetMovesLevelContext(_gameData); context && level) {
        // The larger count wins. With 30 arrows and 5 extra moves, a save with 12 moves left gives
        // 35, while one with 40 left after a second chance keeps 40.
        _movesLevelStartCount = std::max(_movesLevelStartCount, CalculateMovesStartCount(*level, *context));
    }
}

void GameController::InitializeView(GameBoard& board) {
    _boostersController->ResetState();
    _board = board;
    const auto* config = ProjectContext::GetInstance<game_data::ConfigGroups>();
    // Without a config the automatic release is off.
    _autoResolve.SetEnabled(config && config->ArrowsMechanics().AutoReleaseMistaken());

    board.SetGameSave(_gameSave);
    board.InitializeWithLevelData(*_currentModel);
    // A resumed board was just built from the saved model, so the arrows' initial geometry has to
    // come from the original level. A fresh board is built from the level itself and needs no such
    // step.
    if (const auto original = _gameSave->OriginalLevelData(); _isFromSave && original) {
        board.RestoreInitialArrowGeometry(original->arrows);
    }

    board.ArrowMoveWrong.Subscribe(this, &GameController::OnArrowMoveWrong);
    board.ArrowTapped.Subscribe(this, &GameController::OnArrowTapped);
    board.ArrowMistakeReported.Subscribe(this, &GameController::OnArrowMistakeReported);
    // On a level with lives the loss is decided here, once the animation has ended.
    // `OnArrowMoveWrong` only locks the input when the last life goes.
    board.MistakeAnimationFinished.Subscribe(this, &GameController::CheckLevelFailed);
    board.ArrowMoveCorrect.Subscribe(this, &GameController::OnArrowMoveCorrect);
    _boostersController->OnBoosterComplete.Subscribe(this, &GameController::OnBoosterComplete);
    board.ArrowStopped.Subscribe(this, &GameController::OnArrowStopped);
    board.GroupReleased.Subscribe(this, &GameController::OnGroupReleased);
    board.LockedZoneUnlocked.Subscribe(this, &GameController::OnLockedZoneUnlocked);
    board.Gestures()->OnZoomFinished.Subscribe(this, &GameController::OnZoomFinished);
}

void GameController::Unload() {
    if (_board) {
        _board->ArrowMoveWrong.UnsubscribeAll(this);
        _board->ArrowTapped.UnsubscribeAll(this);
        _board->ArrowMistakeReported.UnsubscribeAll(this);
        _board->LockedZoneUnlocked.UnsubscribeAll(this);
        if (GestureHandler* gestures = _board->Gestures()) gestures->OnZoomFinished.UnsubscribeAll(this);
    }
    if (_boostersController) _boostersController->OnBoosterComplete.UnsubscribeAll(this);
    _autoResolve.Stop();
    _isUnloaded = true;
}

// Looks in the model of the save, so it answers null once a win has cleared that. The pointer
// leads into the model's own vector and should not be kept beyond the handler.
levels::ArrowData* GameController::FindRecord(int index) const {
    const auto model = _gameSave->Model();
    return model && index >= 0 && index < std::ssize(model->arrows) ? &model->arrows[index] : nullptr;
}

int GameController::LivesRemaining() const {
    // `value_or` evaluates its argument in any case, so the save is asked even after a win, and
    // its answer is then dropped.
    return _livesAtWin.value_or(_gameSave->LivesRemaining());
}

bool GameController::IsPlaying() const {
    // The attempts reach 0 before `_isLevelFailed` is set, which waits for an animation or the end
    // of a move. Both are tested so that this gap does not count as playing.
    return _gameSave->Model() && !_isLevelFailed && _gameSave->AttemptsRemaining() > 0;
}

void GameController::SetInputEnabled(bool isEnabled) {
    if (_board) _board->Gestures()->SetEnabled(isEnabled);
}

// Moves and mistakes

void GameController::OnArrowTapped(int) {
    if (!_gameSave->IsMovesLevel()) return;
    // The move is paid for at the tap, before it is known whether the arrow gets away.
    _gameSave->SpendMove();
    // Stops further taps while the last move is still running. Its outcome decides the level:
    // clearing the last arrow with it is still a win.
    if (_gameSave->MovesRemaining() == 0) LockInput();
}

void GameController::OnArrowMoveWrong(int index, bool) {
    levels::ArrowData* record = FindRecord(index);
    if (!record) return;
    _haptic->Play(platform::HapticPattern::Failure);
    // An arrow already marked as mistaken gives the haptic feedback again, but costs no further
    // life and is not queued twice.
    if (record->state == ArrowState::Mistake) return;

    // Lets `OnArrowMistakeReported` tell a newly counted mistake from a repeated one.
    _newMistakeArrowIndex = index;
    record->state = ArrowState::Mistake;
    ModelChanged.Raise();
    _autoResolve.Enqueue(index);
    if (_gameSave->IsMovesLevel()) {
        // The move was saved before it was known to be a mistake.
        _gameSave->SaveData();
        return;
    }
    _gameSave->WrongMove();
    if (_gameSave->LivesRemaining() == 0) LockInput();
}

void GameController::OnArrowMistakeReported(const levels::ArrowMistakeReport& report) {
    // The exchange empties the field, so a mistake counts as new just once: after a mistake of
    // arrow 7 the first report for 7 matches, and a second one finds nothing stored. On a level
    // with moves repeats are sent as well.
    const bool isNew = std::exchange(_newMistakeArrowIndex, std::nullopt) == report.arrowIndex;
    if ((!isNew && !_gameSave->IsMovesLevel()) || !_gameSave->Model()) return;
    if (auto* analytics = ProjectContext::GetInstance<GameAnalyticsController>()) analytics->SendMatchFailed(report);
}

void GameController::OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args) {
    if (!_gameSave->Model()) return;
    _haptic->PlayArrowClick();
    _achievementsWrapper->IncrementCoreActions();
    levels::ArrowData* record = FindRecord(args.index);
    if (!record) return;

    record->state = ArrowState::Solved;
    ModelChanged.Raise();
    _autoResolve.Remove(args.index);
    // Tested before `AfterMove`, so a level cleared with its very last move is won and never
    // checked for a loss.
    if (args.remaining == 0) {
        HandleLevelCompletion();
        return;
    }
    // A group is saved once its last member has gone: saved member by member, a kill half way would resume with half
    // of a bound group solved.
    _gameSave->MoveComplete(_currentModel, !_board->IsReleasingGroup());
    AfterMove();
}

void GameController::OnGroupReleased() {
    // Makes up for the saving that `OnArrowMoveCorrect` put off while the group was being
    // released.
    if (_gameSave->Model()) _gameSave->SaveData();
}

void GameController::OnArrowStopped() {
    // The arrow has come to rest on the board, so the move is complete but the arrow is not marked
    // solved.
    _gameSave->MoveComplete(_currentModel);
    ModelChanged.Raise();
    AfterMove();
}

void GameController::AfterMove() {
    // With no moves left the level may be lost, so no automatic release is started that would play
    // on.
    if (_gameSave->IsMovesLevel() && _gameSave->MovesRemaining() == 0) {
        CheckLevelFailed();
    } else {
        _autoResolve.TryStart();
    }
}

void GameController::OnLockedZoneUnlocked(int zoneIndex) {
    ModelChanged.Raise();
    if (auto* analytics = ProjectContext::GetInstance<GameAnalyticsController>()) {
        analytics->SendGroupFinished(zoneIndex);
    }
}

void GameController::OnZoomFinished() {
    _gameSave->ZoomUsed();
}

// Loss and win

void GameController::CheckLevelFailed() {
    // Both the end of a mistake animation and `AfterMove` come here. The flag keeps a second call
    // from scheduling `Lose` twice.
    if (_isLevelFailed || _gameSave->AttemptsRemaining() > 0) return;
    _isLevelFailed = true;
    // Let the last heart finish breaking before the popup covers it.
    tween::DelayedCall(_board, kLastHeartAnimationDelay, this, &GameController::Lose);
}

void GameController::Lose() {
    // The model may have gone while the delay was running.
    if (!_gameSave->Model()) return;
    // Also gives the back key back: the failure popup opens in these windows, and would not answer it otherwise.
    _autoResolve.Stop();
    _gameModeController->OnLevelFailed(_gameData, WindowHost().FindGameWindow());
}

void GameController::ContinueAfterFail() {
    // Cleared before `TryStart` at the end, so that `IsPlaying` can hold again by then.
    _isLevelFailed = false;
    _autoResolve.Stop();
    // The queue was dropped by `Stop`, so it is rebuilt from the model.
    if (const auto model = _gameSave->Model()) _autoResolve.RestoreOrder(*model);
    UnlockInput();
    _autoResolve.TryStart();
}

void GameController::HandleLevelCompletion() {
    _autoResolve.Stop();
    // The level is completed once; a later correct move must not lead here again.
    _board->ArrowMoveCorrect.UnsubscribeAll(this);
    IGameWindow* window = WindowHost().FindGameWindow();
    if (window) window->PrepareWinAnimation();
    _gameModeController->OnLevelCompleted(_gameData, window);

    // Read before `Clear`, because `LivesRemaining` has to answer for the win screen's time too.
    _livesAtWin = _gameSave->LivesRemaining();
    _gameSave->Clear();
    LockInput();
    // The handler would write the use of zoom into the save that has just been cleared.
    _board->Gestures()->OnZoomFinished.UnsubscribeAll(this);
    WindowHost().CloseGameWindow();
    // Started after the window was told to close, since the routine waits for its view to become
    // inactive.
    StartRoutine(this, OpenWinScreenAfterHide());
    ProjectContext::Require<SoundManager>().PlayWin();
}

Routine GameController::OpenWinScreenAfterHide() {
    const Ref<Component> view = WindowHost().FindGameWindowView();
    // Without a view there is nothing to wait for, and this routine opens no win screen.
    if (!view) co_return;
    while (view && view->IsActiveAndEnabled()) co_await NextFrame();
    // The scene is on its way out.
    if (!_board) co_return;

    // Reached only after the window has hidden, so resetting the arrows for the miniature does not
    // show in it.
    _timeSave->Clear();
    const WinScreenImageAnimationData miniature{_board->ResetArrowsAndGetTexture(),
                                                {_board, &GameBoard::PlayArrowsAppearForWinScreen}};
    _gameModeController->OpenWinScreen({_windowsManager, _gameData, miniature});
}

// Boosters

const std::set<int>& GameController::HintedArrowsIndices() const {
    _skipIndicesCache.clear();
    // Reads through `_currentModel` the marks that `ShowHint` sets through the save, so both must
    // refer to one model.
    for (int index = 0; index < std::ssize(_currentModel->arrows); ++index) {
        if (_currentModel->arrows[index].state == ArrowState::Hint) _skipIndicesCache.insert(index);
    }
    return _skipIndicesCache;
}

bool GameController::IsHintAvailable() const {
    // A zone that is still unlocking keeps the hint available even when no arrow can be hinted at
    // that moment.
    return _board && (_board->HasZoneUnlockInProgress() || _board->HasHintableArrow(HintedArrowsIndices()));
}

bool GameController::ShowHint() {
    const std::vector<int> hinted = _board->ShowHint(HintedArrowsIndices());
    if (hinted.empty()) return false;
    // The marks are set before `Hint` is called, and make the next hint pass over these arrows.
    for (const int index : hinted) {
        if (levels::ArrowData* record = FindRecord(index)) record->state = ArrowState::Hint;
    }
    ModelChanged.Raise();
    _gameSave->Hint(_currentModel);
    _currencyAnalytics->SendHintUse("hint");
    return true;
}

void GameController::SwitchGrid(bool isOn) {
    _board->SetGridEnabled(isOn);
    // Only switching the grid on counts as a use.
    if (isOn) _gameSave->GridSwitchUsed();
}

void GameController::StartEraseProcess(const board_view::ArrowController& arrow) {
    _board->StartEraseProcess(arrow, {_boostersController, &BoostersController::DeactivateEraser});
}

void GameController::OnBoosterComplete(game_data::BoosterType) {
    // The eraser and the wand zoom out to show the whole board; played on, its cells would stay too small to tap.
    if (_board) _board->ReturnFromZoomOut();
    // Gives arrows still waiting in the queue their turn after the booster.
    _autoResolve.TryStart();
}

bool GameController::IsMagicStickAvailable() const {
    return _board && (_board->HasMagicStickArrows() || _board->HasZoneUnlockInProgress());
}

bool GameController::CanActivateMagicStickBooster() {
    // The order of the tests matters: `GetMagicStickArrows` also chooses the arrows, so it must
    // not run while a wand is still at work.
    return _board && !_board->IsMagicWandInProgress() && !_board->GetMagicStickArrows().empty();
}

// Chooses no arrows itself, so `CanActivateMagicStickBooster` has to be called first.
void GameController::ActivateMagicStickBooster() {
    const auto release = [this] {
        UnlockInput();
        _board->ReleaseMagicStickArrows();
        _boostersController->DeactivateMagicStick();
    };
    _board->PlayMagicWandVfx({this, release});
}

}  // namespace veltrix::board
