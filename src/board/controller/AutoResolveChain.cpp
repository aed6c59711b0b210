/*
 * Runs the releases as a chain of steps. TryStart picks an arrow and brings it into view,
 * OnCameraReady waits a moment, Release launches it, and FinishStep tries the next one or gives
 * control back. Each step has its own object in _step to which its pending callbacks are tied, so
 * that Stop can drop them.
 */
#include "board/controller/AutoResolveChain.h"

#include <utility>

#include <fmt/format.h>

#include "board/GameController.h"
#include "engine/tween/Tweens.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::board {

void AutoResolveChain::Enqueue(int index) {
    if (_isEnabled) _queue.Enqueue(index);
}

void AutoResolveChain::RestoreOrder(const levels::LevelData& model) {
    std::vector<int> mistaken;
    for (int index = 0; index < std::ssize(model.arrows); ++index) {
        if (model.arrows[index].state == levels::ArrowState::Mistake) mistaken.push_back(index);
    }
    _queue.RestoreOrder(std::move(mistaken));
}

bool AutoResolveChain::TryStart() {
    if (!_isEnabled || IsInProgress() || _game._boostersController->IsAnyBoosterActive()) return false;
    GameBoard& board = *_game._board;
    const std::optional<int> next = _queue.FindNextReleasable(board);
    if (!next) return false;

    _queue.SetInProgress(true);
    _step = std::make_unique<Object>();
    SetCameraLocked(true);
    if (board.IsArrowInView(*next)) {
        OnCameraReady(*next);
    } else {
        _game.LockInput();
        board.MoveCameraToArrow(*next, {_step.get(), [this, next] { OnCameraReady(*next); }});
    }
    return true;
}

void AutoResolveChain::Stop() {
    _queue.Clear();
    _step.reset();
    SetCameraLocked(false);
}

void AutoResolveChain::OnCameraReady(int index) {
    const GameBoard& board = *_game._board;
    // Checked again, as the board may have changed during the camera's move.
    if (board.IsArrowMistakenByIndex(index) && board.IsAutoReleasableByIndex(index)) {
        tween::DelayedCall(&board, kReleaseDelay, _step.get(), [this, index] { Release(index); });
    } else {
        FinishStep();
    }
}

void AutoResolveChain::Release(int index) {
    try {
        if (_game.IsPlaying()) _game._board->TryReleaseArrowByIndex(index);
    } catch (const std::exception& failure) {
        // Trying it again would only fail again, for ever.
        _queue.Remove(index);
        platform::ErrorAnalytics::SendHandledException(
            "GameController", platform::HandledExceptionReason::logic_error, "auto_resolve_step",
            fmt::format("auto-resolve of arrow #{} failed: {}", index, failure.what()));
    }
    FinishStep();
}

void AutoResolveChain::FinishStep() {
    // Must come before TryStart, which refuses while a step is in progress.
    _queue.SetInProgress(false);
    // The locks are kept from one step to the next and lifted only when no arrow can follow.
    if (!_game.IsPlaying() || TryStart()) return;
    _game.UnlockInput();
    SetCameraLocked(false);
}

void AutoResolveChain::SetCameraLocked(bool isLocked) {
    // A repeated lock must not reach the swap below: it would put the saved back action into force
    // again.
    if (std::exchange(_isCameraLocked, isLocked) == isLocked) return;
    const ui::WindowsManager* windows = _game._windowsManager;
    if (auto* listener = windows ? windows->GetNode()->GetComponent<ui::IBackButtonListener>() : nullptr) {
        // One swap serves both ways: locking saves the present action and installs the empty one,
        // unlocking installs the saved one and leaves an empty one behind.
        listener->SetBackClick(std::exchange(_savedBackClick, isLocked ? listener->BackClick() : Action()));
    }
    _game.AutoplayCameraInputLocked.Raise(isLocked);
}

}  // namespace veltrix::board
