/*
 * Keeps a push button in step with its stock and its availability. Inventory events are followed
 * from OnInit to OnUnload, taps only from OnSubscribe to OnUnsubscribe, and subclasses supply the
 * tap and the availability test.
 */
#include "screens/game/boosters/PushBoosterController.h"

#include "game_data/inventory/UserInventoryManager.h"

namespace veltrix::screens {

PushBoosterController::PushBoosterController(BoosterButtonContentView* view, game_data::StoreFrontCurrencies currency)
    : BoosterContentController(view), _currency(currency) {
    // Stock reads `_currency`, which the initialiser list has set by now.
    Button().SetData(StandardButtonData(Stock()));
    Button().GetNode()->SetActive(true);
}

void PushBoosterController::OnInit(Data data) {
    _inventory->ItemChanged.Subscribe(this, &PushBoosterController::OnInventoryItemChanged);
    BoosterContentController::OnInit(std::move(data));
}

void PushBoosterController::OnSubscribe() {
    Button().Clicked.Subscribe(this, [this] { OnClick(); });
    BoosterContentController::OnSubscribe();
}

// The window's services may be gone already when it goes with its scene.
void PushBoosterController::OnUnsubscribe() {
    if (_view) Button().Clicked.UnsubscribeAll(this);
    BoosterContentController::OnUnsubscribe();
}

void PushBoosterController::ShowLogic() {
    BoosterContentController::ShowLogic();
    UpdateButtonAvailability();
}

void PushBoosterController::OnUnload() {
    if (_inventory) _inventory->ItemChanged.UnsubscribeAll(this);
    BoosterContentController::OnUnload();
}

void PushBoosterController::OnInventoryItemChanged(game_data::StoreFrontCurrencies currency, int32_t count) {
    // Changes to other currencies are ignored, so a spent wand leaves the hint's badge alone.
    if (currency == _currency && _view) Button().UpdateAmount(count, true);
}

void PushBoosterController::ApplyAvailability(bool isAvailable) {
    if (!_view) return;
    // Made on first use and then kept, so later calls work on the same state object.
    if (!_buttonState) _buttonState.emplace(&Button());
    _buttonState->Apply(isAvailable);
}

}  // namespace veltrix::screens
