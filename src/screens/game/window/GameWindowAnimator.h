#pragma once

#include "board/GameBoard.h"
#include "screens/game/window/GameScreenLayoutController.h"

namespace veltrix::screens {

/// Plays the game window's entrance, and its two exits.
class GameWindowAnimator final : public Object {
public:
    GameWindowAnimator(board::GameBoard& gameBoard, GameScreenLayoutController& layoutController)
        : _gameBoard(&gameBoard), _layoutController(&layoutController) {}

    /// Completes once the board has appeared, and everything around it after that.
    void PlayShow(Action showLogic, Action onComplete);
    void PlayHide(Action hideLogic, Action onComplete);
    /// Makes the hide the one that ends a won level.
    void SetPlayWinAnimation(bool isWin) { _playWinAnimation = isWin; }

private:
    Tween FadeScreen(float from, float to, float duration) const;
    Tween PlayHideWin() const;
    void OnBoardAppeared();

    Ref<board::GameBoard> _gameBoard;
    Ref<GameScreenLayoutController> _layoutController;
    Action _onShowComplete;
    bool _playWinAnimation = false;
};

}  // namespace veltrix::screens
