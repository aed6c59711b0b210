#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game_data/store/StoreFrontCurrencies.h"
#include "screens/store/currency/ICurrencyCounter.h"

namespace veltrix::screens {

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
    Sequence PlayShow(float delay);
    /// Rises by the offset while its count fades.
    Sequence PlayPreFly(float offset);
    /// Paints the icon's pictures on the workers at the sizes at which the swell of `PlayPreFly` paints them, so that
    /// its frames wait for no painting. For an item at rest.
    void PaintAheadOfTheRise() const;
    /// Flies onto the target, shrinking to its width, and vanishes.
    Sequence PlayFlyToCounter(Node& target, float delay = 0);
    /// Swells and shines while it counts.
    Sequence PlayIncrease(int from, int to);

private:
    ui::Element Compose(game_data::StoreFrontCurrencies currency);

    game_data::StoreFrontCurrencies _currency{};
};

}  // namespace veltrix::screens
