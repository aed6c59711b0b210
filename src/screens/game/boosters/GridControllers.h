#pragma once

#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

/// The free grid toggle: lines on and off, at no cost. The board switches it off after every move.
class GameWindowGridToggleController : public BoosterContentController<BoosterToggleContentView> {
public:
    explicit GameWindowGridToggleController(BoosterToggleContentView* view);

    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnClick() override;

    bool IsEnabled() const { return _isEnabled; }

protected:
    /// For a variant that sets its toggle up itself, in `Initialize`.
    struct Uninitialized {};
    GameWindowGridToggleController(BoosterToggleContentView* view, Uninitialized) : BoosterContentController(view) {}

    virtual void Initialize();
    /// The plain switch, which the paid variants fall back on.
    void Switch();
    void GameBoardOnGridDisabled();

    bool _isEnabled = false;
};

/// In-app mode: every switch-on costs a grid booster, and an empty stock opens the get-booster popup.
class GameWindowGridToggleInAppsController : public GameWindowGridToggleController,
                                             public IGameWindowBoosterController {
public:
    explicit GameWindowGridToggleInAppsController(BoosterToggleContentView* view);

    void OnInit(Data data) override;
    void OnUnload() override;
    void OnClick() override;

    bool IsLocked() const override { return _model.isLocked; }
    IBoosterTutorialButton* BoosterButton() const override { return View(); }
    void ActivateAndSpendBooster() override;

protected:
    void Initialize() override;
    void OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);
    bool IsGridOn() const;

    Ref<QuilToggleButtonCounterColored> _button;
};

/// Once paid for, by a booster or a video, the grid is free for the rest of the level.
class GameWindowGridToggleAdsControllerAndroid final : public GameWindowGridToggleInAppsController {
public:
    using GameWindowGridToggleInAppsController::GameWindowGridToggleInAppsController;

    void ShowLogic() override;
    void OnClick() override;

    bool IsGridPurchasedForLevel() const;

private:
    void MarkGridPurchasedForLevel();
};

using GameWindowLockedGridToggleInAppsController = LockedBoosterController<GameWindowGridToggleInAppsController>;

}  // namespace veltrix::screens
