/*
 * Builds a booster's counter, writes its number, and pops it up or shrinks it away. The visible
 * pill hugs its text inside an outer element that the row lays out, and the late update carries
 * the pill's width over to that element. The two animations are components on the same node and
 * work on the counter's canvas group.
 */
#include "screens/store/currency/CurrencyAnimatedCounter.h"

#include "engine/tween/Tweens.h"
#include "game_data/inventory/UserInventoryManager.h"
#include "game_services/AnimationConstants.h"
#include "localization/Localize.h"
#include "screens/store/currency/CurrencyArt.h"
#include "screens/store/currency/PopUpAnimation.h"
#include "ui/kit/utils/TweenExtensions.h"
#include "ui/widgets/CoinWallet.h"

namespace veltrix::screens {

namespace curves = game_services::curves;

ui::Element CurrencyAnimatedCounter::Template(game_data::StoreFrontCurrencies booster) {
    return ui::View<CurrencyAnimatedCounter>(
        [booster](CurrencyAnimatedCounter& counter) { return counter.Compose(booster); });
}

ui::Element CurrencyAnimatedCounter::Compose(game_data::StoreFrontCurrencies booster) {
    // `_view` has to be set on both components before either plays, as they reach the canvas group
    // through it.
    _animations = {GetNode()->AddComponent<CurrencyAnimatedCounterShowAnimation>(),
                   GetNode()->AddComponent<CurrencyAnimatedCounterHideAnimation>()};
    _animations.showAnimation->_view = this;
    _animations.hideAnimation->_view = this;
    const ui::TextOptions style{.size = 16, .weight = FontWeight::Heavy, .color = palette::kInk, .wrap = false};
    ui::Element content = ui::Row({.spacing = 4, .padding = {6, 0, 12, 0}},
                                  ui::Picture(PictureOf(booster)).Name("Icon").Size(24).NeverMirrored().Into(_target),
                                  ui::Text("0", style).Name("Count").MinWidth(12).Into(_text));
    // The outer element starts with no width of its own; its room in the row comes from
    // `LateUpdate`.
    return ui::Element("Counter")
        .Add(content.Background({.radius = ui::kRound}).Left().HugWidth().Into(_content))
        .Size(0, widgets::kCoinWalletHeight)
        .Into(_canvasGroup)
        .Into(_layoutElement);
}

void CurrencyAnimatedCounter::LateUpdate() {
    // Read anew each frame because the pill widens as the number gains digits, as from 99 to 100.
    if (_updateEnabled) _layoutElement->SetPreferredWidth(Width());
}

void CurrencyAnimatedCounter::SetCount(int amount) {
    _text->SetText(localization::FormatNumber(amount));
}

void CurrencyAnimatedCounter::SetCount(const game_data::UserInventoryManager& inventory, int addedAmount) {
    // With 8 in the inventory and 3 of them just granted, it shows 5.
    SetCount(inventory.GetItemCount(_currency) - addedAmount);
}

void CurrencyAnimatedCounter::Clear() {
    _updateEnabled = true;
    _currency = {};
    // The hide leaves the node at half size. The alpha, which it takes to 0, is not restored here.
    GetNode()->SetLocalScale(1);
}

Sequence CurrencyAnimatedCounterShowAnimation::Play(float delay) {
    return PlayPopUp(*_view->_canvasGroup, delay, curves::Spring1(), 0.54f);
}

Sequence CurrencyAnimatedCounterHideAnimation::Play() {
    constexpr float kDuration = 0.3f;
    return kit::SequenceOf(*this)
        .Append(tween::Scale(GetNode(), 0.5f, kDuration).SetEase(curves::Custom1()))
        .Join(tween::Fade(_view->_canvasGroup, 0, kDuration).SetEase(curves::Custom1()));
}

}  // namespace veltrix::screens
