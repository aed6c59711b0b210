#pragma once

#include "game_data/inventory/BoosterType.h"
#include "screens/game/content/WindowContentController.h"

namespace veltrix::game_data {
class BoostersLockDataProvider;
class BoosterButtonsConfigGroup;
class InAppsConfigGroup;
}  // namespace veltrix::game_data

namespace veltrix::board {
class GameBoard;
}

namespace veltrix::screens {

class BoostersContentView;

/// Picks, for each booster of a level, the controller that runs it: plain, for videos, in-app or locked. One for
/// each opening of the game window.
class BoosterControllerFactory {
public:
    BoosterControllerFactory();

    /// Initialised with its data. Throws `std::out_of_range` for what is no booster.
    ContentControllerPtr CreateController(game_data::BoosterType type, BoostersContentView& bar,
                                          board::GameBoard& board) const;
    // The grid's rewarded-ad controller comes from `CreateController` with its data; no maker of a bare one is kept,
    // since nothing asks for it and its first subscribe would read a board that it was never given.

private:
    const game_data::InAppsConfigGroup& _inAppsConfig;
    const game_data::BoosterButtonsConfigGroup& _boosterButtonsConfig;
    const game_data::BoostersLockDataProvider& _boostersLockDataProvider;
    bool _isInAppsDisabledPeriod;
};

}  // namespace veltrix::screens
