/*
 * Shows the coin count on a pill and opens the store on a tap. The text has three sources: an
 * amount set by the owner, the inventory's notices and a counting tween. UpdateCount stores the
 * amount as well as showing it, while notices and tween steps write the text alone, so the stored
 * amount can differ from the one on screen.
 */
#include "screens/win/wallet/CoinsWalletController.h"

#include "core/container/ProjectContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Layout.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/purchases/ConfirmGrant.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/input/Click.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::StoreFrontCurrencies;
using game_data::UserInventoryManager;

ui::Element CoinsWalletController::Template(CoinsWalletOptions options) {
    return ui::View<CoinsWalletController>(&CoinsWalletController::Compose, std::move(options));
}

ui::Element CoinsWalletController::Compose() {
    return widgets::CoinWallet({.background = _options.background, .tappable = _options.opensStore}, &_parts);
}

void CoinsWalletController::Start() {
    if (_options.updateValueOnStart) ShowInventoryCount();
    ProjectContext::Require<UserInventoryManager>().ItemChanged.Subscribe(this, &CoinsWalletController::OnItemChanged);
    // A pill without a button gets no tap handler.
    if (_parts.button) _parts.button->Clicked.Subscribe(kit::WithClick({this, &CoinsWalletController::OpenStore}));
}

void CoinsWalletController::OpenStore() {
    auto* storeFront = ProjectContext::GetInstance<StoreFrontController>();
    // The manager of the window it stands in rather than the container's: the store must open over this window,
    // whichever of the scenes' managers holds it.
    auto* windows = GetNode()->GetComponentInParent<ui::WindowsManager>();
    if (storeFront && windows) storeFront->OpenStoreWindow(*windows, "wallet", {}, &ConfirmGrant);
}

void CoinsWalletController::ShowInventoryCount() {
    Show(ProjectContext::Require<UserInventoryManager>().GetShownCount(StoreFrontCurrencies::Coins));
}

void CoinsWalletController::UpdateCount(int amount) {
    _coinsAmount = amount;
    UpdateCoinsText(amount);
}

void CoinsWalletController::AnimateCoinToAmount(int newAmount, float duration) {
    // Compared with the stored amount, not the text: with 120 stored and 150 already written by a
    // notice, a count to 150 still runs from 120.
    if (newAmount < 1 || newAmount == _coinsAmount) return;
    // Stops the count in progress, or two tweens would write the same text by turns.
    _counting.Kill();
    const auto show = [this](float amount) { UpdateCoinsText(ShownCount(amount)); };
    _counting = tween::Float(this, _coinsAmount, newAmount, duration, show);
    // The last step writes the exact whole number and stores it, which makes it the start of the
    // next count.
    _counting.OnComplete({this, [this, newAmount] { UpdateCount(newAmount); }});
}

void CoinsWalletController::UpdateCoinsText(int count) {
    localization::ShowText(_parts.amount, localization::FormatNumber(count));
}

void CoinsWalletController::RebuildLayout() {
    // Calls made while a pass is waiting share that pass.
    if (!_layoutRoutine.IsRunning()) _layoutRoutine = StartRoutine(CoRebuildLayout());
}

Routine CoinsWalletController::CoRebuildLayout() {
    co_await EndOfFrame();
    if (Node* const row = _parts.layout) {
        // The row goes first, since its parent is laid out around it; a row without a parent is
        // laid out alone.
        for (Node* const node : {row, row->Parent()}) {
            if (!node) continue;
            Layout::RebuildNow(node);
            Layout::MarkDirty(node);
        }
    }
    // Clears the handle, so the next RebuildLayout can start a new pass.
    _layoutRoutine = {};
}

void CoinsWalletController::OnItemChanged(StoreFrontCurrencies currency, int32_t count) {
    if (currency == StoreFrontCurrencies::Coins) UpdateCoinsText(count);
}

}  // namespace veltrix::screens
