#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "game_data/store/StoreFrontCurrencies.h"
#include "screens/store/currency/ICurrencyCounter.h"
#include "ui/widgets/CoinWallet.h"

namespace veltrix::screens {

struct CoinsWalletOptions {
    /// On a white page use `palette::kPale`.
    ui::Ink background = palette::kWhite;
    /// Off, its owner gives it the first amount with `Show`.
    bool updateValueOnStart = true;
    bool opensStore = true;
};

/// The pill with the player's coins. It follows the inventory's notices, and a tap on it opens the store. Its row is
/// laid out again by the layout whenever the amount's width changes, so nothing in the game starts `RebuildLayout`.
class CoinsWalletController final : public Component, public ICurrencyCounter, public ICurrencyFlyTarget {
public:
    static ui::Element Template(CoinsWalletOptions options = {});

    explicit CoinsWalletController(CoinsWalletOptions options) : _options(std::move(options)) {}

    void Show(int amount) { UpdateCount(amount); }
    void ShowInventoryCount();
    void UpdateCount(int amount) override;
    /// Counts from where it stands. Nothing happens for an amount below 1.
    void AnimateCoinToAmount(int newAmount, float duration);
    /// The counting number as the texts show it: to the nearest, halves to even.
    static int ShownCount(float amount) { return RoundToInt(amount); }
    /// Only the text: a later count still starts from where the wallet stood.
    void UpdateCoinsText(int count);
    /// At the end of the frame, lays out the counter's row and its parent at once and marks both for the next pass.
    void RebuildLayout();
    void RebuildLayoutDelayed() {}

    Node* SceneObject() const override { return GetNode(); }
    Node* Target() const override { return _parts.coin; }

private:
    ui::Element Compose();
    void Start() override;
    void OpenStore();
    void OnItemChanged(game_data::StoreFrontCurrencies currency, int32_t count);
    Routine CoRebuildLayout();

    CoinsWalletOptions _options;
    widgets::CoinWalletParts _parts;
    Tween _counting;
    RoutineHandle _layoutRoutine;
    int _coinsAmount = 0;
};

}  // namespace veltrix::screens
