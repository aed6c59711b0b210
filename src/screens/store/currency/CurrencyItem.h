#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game_data/store/StoreFrontCurrencies.h"
#include "screens/store/currency/ICurrencyCounter.h"

namespace veltrix::screens {

class CurrencyItem;

/// Pops the item up after a delay. Each animation is a component on its view's node, and its sequence dies with it.
class CurrencyItemShowAnimation final : public Component {
public:
    Sequence Play(float delay);

    Ref<CurrencyItem> _view;
};

/// Rises by the offset while the count fades and the icon swells.
class CurrencyItemPreFlyAnimation final : public Component {
public:
    Sequence Play(float offset);

    Ref<CurrencyItem> _view;
};

/// Flies onto the target given to `Initialize`, shrinking to its width, and vanishes.
class CurrencyItemFlyToCounterAnimation final : public Component {
public:
    void Initialize(Node& target) { _targetTransform = &target; }
    Sequence Play(float delay);

    Ref<CurrencyItem> _view;

private:
    Ref<Node> _targetTransform;
};

/// Counts the item itself up while it swells and shines.
class CurrencyItemIncreaseAnimation final : public Component {
public:
    Sequence Play(int from, int to);

    Ref<CurrencyItem> _view;
};

struct CurrencyItemAnimations {
    Ref<CurrencyItemPreFlyAnimation> preFlyAnimation;
    Ref<CurrencyItemFlyToCounterAnimation> flyToCounterAnimation;
    Ref<CurrencyItemIncreaseAnimation> increaseAnimation;
    Ref<CurrencyItemShowAnimation> showAnimation;
};

/// One granted currency: its picture over "+1,500" or "x3". Its pivot is the middle of the picture.
/// Each animation starts by itself, and may be placed in a sequence.
class CurrencyItem : public Component, public ICurrencyCounter {
public:
    static constexpr float kWidth = 92;
    static constexpr float kHeight = 128;
    static constexpr float kDiscSize = 88;
    static constexpr float kPreFlyIconScale = 1.3f;
    /// The disc swells before the flight, past the item's own width.
    static constexpr float kSwollenWidth = kDiscSize * kPreFlyIconScale;
    static constexpr const char* kPlus = "+";
    static constexpr const char* kX = "x";
    static constexpr Vec2 kCoinsMaskSize{41, 41};
    static constexpr Vec2 kDefaultMaskSize{64, 66.5f};
    static constexpr float kCoinsMaskPosY = -11.5f;
    static constexpr float kDefaultMaskPosY = 0;

    /// Filled in by the template. A group's rectangle is its node.
    struct Parts {
        Ref<CanvasGroup> root;
        /// The icon with its background.
        Ref<CanvasGroup> iconGroup;
        Ref<Node> icon;
        Ref<CanvasGroup> iconBackground;
        Ref<CanvasGroup> countGroup;
        Ref<Label> countText;
        Ref<Node> flareMask;
        Ref<Node> flare;
    } parts;

    /// With the picture of coins or of a booster, for a dark page.
    static ui::Element Template(game_data::StoreFrontCurrencies currency = game_data::StoreFrontCurrencies::Coins);

    void Init(game_data::StoreFrontCurrencies currency, int count);
    void SetCount(int count);
    void RestoreStartValues();
    void Clear() { _currency = {}; }
    void SetIconRotation(float degrees) { parts.icon->SetLocalRotation(degrees); }
    game_data::StoreFrontCurrencies Currency() const { return _currency; }

    Node* SceneObject() const override { return GetNode(); }
    void UpdateCount(int amount) override { SetCount(amount); }

    /// Pops up.
    Sequence PlayShow(float delay) { return _animations.showAnimation->Play(delay); }
    /// Rises by the offset while its count fades.
    Sequence PlayPreFly(float offset) { return _animations.preFlyAnimation->Play(offset); }
    /// Paints the icon's pictures on the workers at the sizes at which the swell of `PlayPreFly` paints them, so that
    /// its frames wait for no painting. For an item at rest.
    void PaintAheadOfTheRise() const;
    /// Flies onto the target, shrinking to its width, and vanishes.
    Sequence PlayFlyToCounter(Node& target, float delay = 0) {
        _animations.flyToCounterAnimation->Initialize(target);
        return _animations.flyToCounterAnimation->Play(delay);
    }
    /// Swells and shines while it counts.
    Sequence PlayIncrease(int from, int to) { return _animations.increaseAnimation->Play(from, to); }

private:
    ui::Element Compose(game_data::StoreFrontCurrencies currency);

    CurrencyItemAnimations _animations;

    game_data::StoreFrontCurrencies _currency{};
};

}  // namespace veltrix::screens
