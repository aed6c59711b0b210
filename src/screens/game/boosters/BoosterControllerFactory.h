#pragma once

#include "game_data/inventory/BoosterType.h"
#include "screens/game/content/WindowContentController.h"

namespace veltrix::game_data {
class BoostersLockDataProvider;
class BoosterButtonsConfigGroup;
class InAppsConfigGroup;
}  // namespace veltrix::game_data

namespace veltrix::screens {

class GameWindowView;

/// Picks, for each booster of a level, the controller that runs it: plain, for videos, in-app or locked. One for
/// each opening of the game window.
class BoosterControllerFactory {
public:
    BoosterControllerFactory();

    /// Over the view's control of the booster, initialised with its data, which holds the view's board. Throws
    /// `std::out_of_range` for what is no booster.
    ContentControllerPtr CreateController(game_data::BoosterType type, GameWindowView& view) const;
    // The grid's rewarded-ad controller comes from `CreateController` with its data; no maker of a bare one is kept,
    // since nothing asks for it and its first subscribe would read a board that it was never given.

private:
    const game_data::InAppsConfigGroup& _inAppsConfig;
    const game_data::BoosterButtonsConfigGroup& _boosterButtonsConfig;
    const game_data::BoostersLockDataProvider& _boostersLockDataProvider;
    bool _isInAppsDisabledPeriod;
};

}  // namespace veltrix::screens
