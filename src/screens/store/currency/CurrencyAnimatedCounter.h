#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game_data/store/StoreFrontCurrencies.h"
#include "screens/store/currency/ICurrencyCounter.h"

namespace veltrix::game_data {
class UserInventoryManager;
}  // namespace veltrix::game_data

namespace veltrix::screens {

class CurrencyAnimatedCounter;

/// Pops the counter up after a delay, as an item does, on a springier ease.
class CurrencyAnimatedCounterShowAnimation final : public Component {
public:
    Sequence Play(float delay);

    Ref<CurrencyAnimatedCounter> _view;
};

/// Shrinks and fades the counter away.
class CurrencyAnimatedCounterHideAnimation final : public Component {
public:
    Sequence Play();

    Ref<CurrencyAnimatedCounter> _view;
};

struct CurrencyAnimatedCounterAnimations {
    Ref<CurrencyAnimatedCounterShowAnimation> showAnimation;
    Ref<CurrencyAnimatedCounterHideAnimation> hideAnimation;
};

/// A booster's running total, on a pill like the coin wallet's.
class CurrencyAnimatedCounter : public Component, public ICurrencyCounter, public ICurrencyFlyTarget {
public:
    static ui::Element Template(game_data::StoreFrontCurrencies booster);

    game_data::StoreFrontCurrencies Currency() const { return _currency; }
    void SetCurrency(game_data::StoreFrontCurrencies currency) { _currency = currency; }
    void SetCount(int amount);
    /// The inventory's total less what has just been added to it.
    void SetCount(const game_data::UserInventoryManager& inventory, int addedAmount);
    float Width() const { return _content->Width(); }
    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }
    /// Off, it keeps its room in the row however its number changes.
    void SetUpdateEnabled(bool enabled) { _updateEnabled = enabled; }
    void Clear();

    Node* SceneObject() const override { return GetNode(); }
    void UpdateCount(int amount) override { SetCount(amount); }
    Node* Target() const override { return _target; }

    Sequence PlayShow(float delay) { return _animations.showAnimation->Play(delay); }
    Sequence PlayHide() { return _animations.hideAnimation->Play(); }

private:
    friend CurrencyAnimatedCounterShowAnimation;
    friend CurrencyAnimatedCounterHideAnimation;

    ui::Element Compose(game_data::StoreFrontCurrencies booster);
    void LateUpdate() override;

    Ref<Node> _target;
    Ref<Label> _text;
    Ref<Node> _content;
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutElement> _layoutElement;
    game_data::StoreFrontCurrencies _currency{};
    bool _updateEnabled = true;
    CurrencyAnimatedCounterAnimations _animations;
};

}  // namespace veltrix::screens
