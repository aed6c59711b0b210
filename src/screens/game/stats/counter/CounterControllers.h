#pragma once

#include "board/GameController.h"
#include "core/container/ProjectContext.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "screens/game/stats/counter/GameWindowArrowCounterContentView.h"
#include "screens/game/stats/counter/GameWindowProgressBarContentView.h"

namespace veltrix::screens {

/// A content that follows the level's arrows while the window has input.
template <class TView>
class LevelModelContentController : public AbstractWindowContentController<TView> {
public:
    using AbstractWindowContentController<TView>::AbstractWindowContentController;

    void OnSubscribe() override {
        AbstractWindowContentController<TView>::OnSubscribe();
        _gameController->ModelChanged.Subscribe(this, &LevelModelContentController::OnModelChanged);
    }
    void OnUnsubscribe() override {
        AbstractWindowContentController<TView>::OnUnsubscribe();
        if (_gameController) _gameController->ModelChanged.UnsubscribeAll(this);
    }

protected:
    virtual void OnModelChanged() = 0;

    Ref<board::GameController> _gameController = &core::ProjectContext::Require<board::GameController>();
    Ref<game_data::GameSaveDataManager> _save = &core::ProjectContext::Require<game_data::GameSaveDataManager>();
};

/// Counts the arrows that are still on the board.
class GameWindowArrowCounterContentController final
    : public LevelModelContentController<GameWindowArrowCounterContentView> {
public:
    using LevelModelContentController::LevelModelContentController;

    void ShowLogic() override;

private:
    void OnModelChanged() override;
    /// Tells whether the count is new.
    bool TakeCount();

    int _count = 0;
};

/// Moves the bar, in hundredths and only forwards, with the share of arrows solved.
class GameWindowProgressBarContentController final
    : public LevelModelContentController<GameWindowProgressBarContentView> {
public:
    using LevelModelContentController::LevelModelContentController;

    void ShowLogic() override;

private:
    void OnModelChanged() override;
};

}  // namespace veltrix::screens
