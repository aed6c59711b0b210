#pragma once

#include <optional>

#include "screens/game/boosters/BoosterControllerBase.h"

namespace veltrix::screens {

/// What the push boosters (hint, magic stick) share: a badge that follows one currency of the inventory, the tap,
/// and a button that takes taps while the booster would do something.
class PushBoosterController : public BoosterContentController<BoosterButtonContentView>,
                              public IGameWindowBoosterController {
public:
    PushBoosterController(BoosterButtonContentView* view, game_data::StoreFrontCurrencies currency);

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;
    void OnUnload() override;

    bool IsLocked() const override { return _model.isLocked; }
    IBoosterTutorialButton* BoosterButton() const override { return View(); }

    virtual void UpdateButtonAvailability() = 0;

protected:
    kit::QuilBoosterButton& Button() const { return *View()->Button(); }
    int Stock() const { return Count(_currency); }
    void ApplyAvailability(bool isAvailable);

private:
    void OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);

    game_data::StoreFrontCurrencies _currency;
    std::optional<BoosterButtonState> _buttonState;
};

}  // namespace veltrix::screens
