#pragma once

#include "screens/game/boosters/PushBoosterController.h"

namespace veltrix::screens {

/// The magic-stick button: centres the board, flies the icon to where the wand starts, and lets the wand release
/// up to five arrows.
class GameWindowMagicStickController : public PushBoosterController {
public:
    explicit GameWindowMagicStickController(BoosterButtonContentView* view);

    void OnInit(Data data) override;
    void OnUnload() override;

    void ActivateAndSpendBooster() override { ActivateAndSpendBooster(false); }
    /// Refused while any booster runs, and when the wand has nothing to release.
    void ActivateAndSpendBooster(bool isFree);

    void UpdateButtonAvailability() override;
    void OnClick() override;

protected:
    /// The tap's steps before it uses a wand; false when there is none to use.
    bool UseWandIfAny();
    void OnBoardCentred(bool isFree);
};

/// Wands come from videos when there are none in stock.
class GameWindowMagicStickAdsController final : public GameWindowMagicStickController {
public:
    using GameWindowMagicStickController::GameWindowMagicStickController;

    void OnInit(Data data) override;
    void OnClick() override;
};

using GameWindowLockedMagicStickController = LockedBoosterController<GameWindowMagicStickController>;

}  // namespace veltrix::screens
