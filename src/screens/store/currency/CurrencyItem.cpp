/*
 * Builds the picture and count of one granted currency and plays its motions. `Init` fits the view
 * to coins or to a booster; pop-up, rise and flight then follow one another, and the flight takes
 * off from the place and scale the rise has reached. The flight leaves the item invisible, so
 * `RestoreStartValues` must run before it is shown again. The increase is a path of its own, which
 * counts in place without flying.
 */
#include "screens/store/currency/CurrencyItem.h"

#include <map>

#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "localization/Localize.h"
#include "screens/store/currency/CurrencyArt.h"
#include "screens/store/currency/CurrencyCounterAnimation.h"
#include "screens/store/currency/PopUpAnimation.h"
#include "themes/Palette.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::screens {

namespace {

namespace curves = game_services::curves;
using game_data::StoreFrontCurrencies;

constexpr float kIconSize = 64;
constexpr float kCountHeight = 34;

/// Three coins; the flare's mask covers the front one.
ui::Element CoinPile() {
    const auto coin = [](float size, float x, float y) {
        return ui::Picture(kit::art::kCoin).NeverMirrored().Size(size).Offset(x, y);
    };
    // The front coin comes last so that it is drawn over the other two, and it shares the mask's
    // height constant so that the two stay aligned.
    return ui::Element("Coins").Add(coin(46, -21, 12), coin(46, 21, 12), coin(50, 0, CurrencyItem::kCoinsMaskPosY));
}

}  // namespace

ui::Element CurrencyItem::Template(StoreFrontCurrencies currency) {
    return ui::View<CurrencyItem>([currency](CurrencyItem& item) { return item.Compose(currency); });
}

ui::Element CurrencyItem::Compose(StoreFrontCurrencies currency) {
    // The component's type follows from the field it fills. Each `Play` reaches the parts through
    // `_view`, so it is set at once.
    const auto add = [this]<class T>(Ref<T>& animation) {
        animation = GetNode()->AddComponent<T>();
        animation->_view = this;
    };
    add(_animations.preFlyAnimation);
    add(_animations.flyToCounterAnimation);
    add(_animations.increaseAnimation);
    add(_animations.showAnimation);

    ui::Element icon =
        currency == StoreFrontCurrencies::Coins ? CoinPile() : ui::Picture(PictureOf(currency)).NeverMirrored();
    // Rests at -48, to the left of the mask; the increase sweeps it across to 48.
    ui::Element flare =
        ui::Fill(Color::White().WithAlpha(0.7f)).Name("Flare").Size(12, 100).Rotation(-20).Offset(-48, 0);
    // The mask starts hidden and without size: `Init` sizes it, and the increase shows it.
    ui::Element iconGroup = ui::Element("IconGroup")
                                .Add(ui::Pill(palette::kWhite).Name("Background").Into(parts.iconBackground),
                                     icon.Name("Icon").Size(kIconSize).Into(parts.icon),
                                     ui::Pill({})
                                         .Name("FlareMask")
                                         .Size(0)
                                         .Masks(false)
                                         .Hidden()
                                         .Add(flare.Into(parts.flare))
                                         .Into(parts.flareMask));
    const ui::TextOptions style{.size = 26, .weight = FontWeight::Heavy, .color = palette::kWhite, .wrap = false};

    // The disc touches the item's top edge, so its middle lies at 1 - 44 / 128 = 0.656 of the
    // height. The same point is the item's pivot, which makes the node's position that of the
    // picture's middle.
    const Vec2 iconCenter{0.5f, 1 - kDiscSize / 2 / kHeight};
    const Vec2 middle{0.5f, 0.5f};
    return ui::Element("Item")
        .Add(iconGroup.Anchor(iconCenter).Pivot(middle).Size(kDiscSize).Into(parts.iconGroup),
             ui::Text("", style)
                 .Name("Count")
                 .Bottom()
                 .Pivot(middle)
                 .Size(kWidth + 8, kCountHeight)
                 .Into(parts.countText)
                 .Into(parts.countGroup))
        .Size(kWidth, kHeight)
        .Pivot(iconCenter)
        .IgnoreInput()
        .Into(parts.root);
}

void CurrencyItem::Init(StoreFrontCurrencies currency, int count) {
    _currency = currency;
    const bool isCoins = currency == StoreFrontCurrencies::Coins;
    // Coins go without the disc, and their smaller mask sits on the front coin alone.
    parts.iconBackground->GetNode()->SetActive(!isCoins);
    parts.flareMask->SetSize(isCoins ? kCoinsMaskSize : kDefaultMaskSize);
    parts.flareMask->SetAnchoredPosition({0, isCoins ? kCoinsMaskPosY : kDefaultMaskPosY});
    // Comes after `_currency` is set, since that picks the sign before the number.
    SetCount(count);
}

void CurrencyItem::SetCount(int count) {
    parts.countText->SetText((_currency == StoreFrontCurrencies::Coins ? kPlus : kX) +
                             localization::FormatNumber(count));
}

void CurrencyItem::RestoreStartValues() {
    // Undoes what the rise and the flight leave: a swollen icon group, an icon at its target's
    // size, and a shrunken, faded background and count. It stops no sequence, so call it when none
    // is running, or a tween would write over these values.
    for (Node* node :
         {parts.iconGroup->GetNode(), parts.iconBackground->GetNode(), parts.icon.Get(), parts.countGroup->GetNode()}) {
        node->SetLocalScale(1);
    }
    for (CanvasGroup* group : {parts.iconBackground, parts.countGroup, parts.root}) group->SetAlpha(1);
    GetNode()->SetAnchoredPosition({0, 0});
}

Sequence CurrencyItemShowAnimation::Play(float delay) {
    return PlayPopUp(*_view->parts.root, delay, curves::Spring2(), 0.57f);
}

// The icon group swells rather than the whole node, so the count can shrink at the same time. The
// move is relative: with an offset of 56, an item at 10 ends at 66, and rows keep their distances.
Sequence CurrencyItemPreFlyAnimation::Play(float offset) {
    constexpr float kDuration = 0.3f;
    const Curve& ease = curves::DefaultCurve();
    const CurrencyItem::Parts& parts = _view->parts;
    return kit::SequenceOf(*this)
        .Append(tween::Fade(parts.countGroup, 0, kDuration).SetEase(ease))
        .Join(tween::Scale(parts.countGroup->GetNode(), 0.5f, kDuration).SetEase(ease))
        .Join(tween::Scale(parts.iconGroup->GetNode(), CurrencyItem::kPreFlyIconScale, kDuration).SetEase(ease))
        .Join(tween::AnchorPosY(GetNode(), offset, kDuration).SetRelative().SetEase(ease));
}

void CurrencyItem::PaintAheadOfTheRise() const {
    // The coins share one picture, painted once at the sizes of all.
    std::map<SpritePtr, std::pair<float, float>> shownSizes;
    for (const Image* image : parts.icon->GetComponentsInChildren<Image>(true)) {
        const SpritePtr& picture = image->GetSprite();
        const Canvas* canvas = image->GetCanvas();
        // Without a picture or a canvas there is no size on screen to work out.
        if (!picture || !canvas) continue;
        const Vec2 pixels = canvas->ToScreen(*image->GetNode(), image->GetNode()->LocalRect()).Size();
        const Vec2 size = picture->Size();
        // The picture's longer side, at the scale that covers the image's rectangle: one of 100 by
        // 50 in 64 by 64 pixels gives 100 * max(0.64, 1.28) = 128.
        const float shown = std::max(size.x, size.y) * std::max(pixels.x / size.x, pixels.y / size.y);
        // The first size seen enters as both smallest and largest, and later ones widen the range.
        // Square coins at one pixel to the unit end with 46 and 50.
        const auto [at, isNew] = shownSizes.try_emplace(picture, shown, shown);
        at->second = {std::min(at->second.first, shown), std::max(at->second.second, shown)};
    }
    // While it swells it is painted at the next doubling of the screen's scale, up to twice the size shown, and once
    // it stands still, at its very size.
    for (const auto& [picture, shown] : shownSizes) {
        // For those coins the range is 46 to 2 * 50 * 1.3 = 130.
        Sprite::PaintAhead(picture, shown.first, 2 * shown.second * kPreFlyIconScale);
    }
}

Sequence CurrencyItemFlyToCounterAnimation::Play(float delay) {
    constexpr float kDuration = 0.55f;
    const Curve& ease = curves::Custom1();
    const CurrencyItem::Parts& parts = _view->parts;
    // These are read at take-off: until then the icon may still swell, and the target move.
    const auto start = std::make_shared<Vec2>();
    // The start is held by a shared pointer because both callbacks run after `Play` has returned.
    const auto takeOff = [this, start] { *start = GetNode()->Position(); };
    // The target is captured now, so a later `Initialize` does not redirect a flight already
    // built.
    const auto fly = [this, &parts, start, target = _targetTransform](float share) {
        if (!target) return;
        // In world units, since the rows may be scaled down to fit the screen.
        const float landedScale =
            target->WorldRect().width / (parts.icon->Width() * parts.iconGroup->GetNode()->LossyScale().y);
        // The target's place is read at every step, so the item follows a counter that shifts in
        // its row.
        GetNode()->SetPosition(LerpUnclamped(*start, target->WorldRect().Center(), share));
        // With a target 24 wide, an icon 64 wide and its group swollen to 1.3, the landed scale is
        // 24 / (64 * 1.3) = 0.29, and the icon lands 24 wide.
        parts.icon->SetLocalScale(LerpUnclamped(1.0f, landedScale, share));
    };

    // Completion only hides the root; the node stays shrunken at the target until
    // `RestoreStartValues`.
    const Sequence sequence = kit::SequenceOf(*this);
    sequence.Append(tween::Float(this, 0, 1, kDuration, fly).SetEase(ease).OnStart({this, takeOff}))
        .Join(tween::Fade(parts.iconBackground, 0, kDuration).SetEase(ease))
        .Join(tween::Scale(parts.iconBackground->GetNode(), 0.5f, kDuration).SetEase(ease))
        .SetDelay(delay)
        .OnComplete({this, [&parts] { parts.root->SetAlpha(0); }});
    return sequence;
}

Sequence CurrencyItemIncreaseAnimation::Play(int from, int to) {
    constexpr float kSwellDuration = 0.75f;
    const CurrencyItem::Parts& parts = _view->parts;
    parts.flareMask->SetActive(true);
    // Read before the tween moves the flare, because both the end of the sweep and the reset
    // depend on it.
    const Vec2 flareRest = parts.flare->AnchoredPosition();
    const auto resetFlare = [&parts, flareRest] {
        parts.flareMask->SetActive(false);
        parts.flare->SetAnchoredPosition(flareRest);
    };

    const Sequence sequence = kit::SequenceOf(*this);
    // The count ends at 0.45 s while the swell lasts 0.75 s, so the final number stands for 0.3 s
    // before the item shrinks back, ending at 0.95 s. The reset hangs on the kill and not on
    // completion, so a sequence cut short also puts the flare away.
    sequence.Append(CurrencyCounterAnimation(_view.Get()).Play(from, to, 0.45f))
        .Join(tween::Scale(GetNode(), 1.2f, kSwellDuration).SetEase(curves::DefaultCurve()))
        .Join(tween::AnchorPosX(parts.flare, -flareRest.x, kSwellDuration).SetEase(curves::Custom2()))
        .Append(tween::Scale(GetNode(), 1, 0.2f).SetEase(curves::DefaultCurve()))
        .OnKill({this, resetFlare});
    return sequence;
}

}  // namespace veltrix::screens
