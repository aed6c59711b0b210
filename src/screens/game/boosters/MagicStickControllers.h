#pragma once

#include <optional>

#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

/// The magic-stick button: centres the board, flies the icon to where the wand starts, and lets the wand release
/// up to five arrows.
class GameWindowMagicStickController : public BoosterContentController<BoosterButtonContentView>,
                                       public IGameWindowBoosterController {
public:
    explicit GameWindowMagicStickController(BoosterButtonContentView* view);

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void OnUnload() override;

    bool IsLocked() const override { return _model.isLocked; }
    IBoosterTutorialButton* BoosterButton() const override { return View(); }
    void ActivateAndSpendBooster() override { ActivateAndSpendBooster(false); }
    /// Refused while any booster runs, and when the wand has nothing to release.
    void ActivateAndSpendBooster(bool isFree);

    virtual void UpdateButtonAvailability();
    void OnClick() override;

protected:
    kit::QuilBoosterButton& Button() const { return *View()->Button(); }
    /// The tap's steps before it uses a wand; false when there is none to use.
    bool UseWandIfAny();
    void OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);
    void OnBoardCentred(bool isFree);

    std::optional<BoosterButtonState> _buttonState;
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
