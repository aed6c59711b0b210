#pragma once

#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

class EraserButtonAnimation;

/// The eraser toggle. Switching it on and off is free: an eraser is spent only when its mode ends through the
/// board, after an erase or a move.
class GameWindowEraserToggleController
    : public BoosterContentController<BoosterToggleContentView, EraserControllerData>,
      public IGameWindowBoosterController {
public:
    explicit GameWindowEraserToggleController(BoosterToggleContentView* view);

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;

    bool IsLocked() const override { return _model.isLocked; }
    IBoosterTutorialButton* BoosterButton() const override { return View(); }
    /// Switches eraser mode over.
    void ActivateAndSpendBooster() override;
    void OnClick() override;

    bool IsEnabled() const { return _isEnabled; }

protected:
    void OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);
    void OnArrowToEraseSelected(board_view::ArrowController& arrow);
    void OnEraserReachedTail(board_view::ArrowController& arrow);
    void GameBoardOnEraserDisabled(bool subtract);
    void ShowSwitchedOff();

    Ref<QuilToggleButtonCounterColored> _button;
    Ref<EraserButtonAnimation> _eraserAnimation;
    bool _isEnabled = false;
};

/// Erasers come from videos when there are none in stock.
class GameWindowEraserToggleAdsController final : public GameWindowEraserToggleController {
public:
    using GameWindowEraserToggleController::GameWindowEraserToggleController;

    void OnInit(Data data) override;
    void OnClick() override;
};

using GameWindowLockedEraserToggleController = LockedBoosterController<GameWindowEraserToggleController>;

}  // namespace veltrix::screens
