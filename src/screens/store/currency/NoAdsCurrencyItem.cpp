/*
 * Builds an icon with a text below it and animates the pair in and out. Compose adds both
 * animations to the item's own node and gives them a pointer back to it, through which they move
 * its parts. Showing sets its own starting alphas and icon scale but not the text's scale, which
 * hiding leaves at 0.7. RestoreStartValues therefore has to run between a hide and the next show.
 */
#include "screens/store/currency/NoAdsCurrencyItem.h"

#include "engine/tween/Tweens.h"
#include "game_services/AnimationConstants.h"
#include "localization/Localized.h"
#include "ui/kit/builders/Art.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::screens {

namespace {

namespace curves = game_services::curves;

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr float kTextRise = 20;

}  // namespace

ui::Element NoAdsCurrencyItem::Template() {
    return ui::View<NoAdsCurrencyItem>(&NoAdsCurrencyItem::Compose);
}

ui::Element NoAdsCurrencyItem::Compose() {
    _animations = {GetNode()->AddComponent<NoAdsCurrencyItemShowAnimation>(),
                   GetNode()->AddComponent<NoAdsCurrencyItemHideAnimation>()};
    // Play dereferences this pointer unchecked, so it is set before anything can start an
    // animation.
    _animations.showAnimation->_view = this;
    _animations.hideAnimation->_view = this;
    ui::Element text = ui::Text("", {.size = 18, .weight = FontWeight::Bold, .color = Color::White()}).Into(_text);
    return ui::Column({.spacing = 8, .padding = {20, 0}},
                      ui::Picture(kit::art::kNoAds).Size(56).NeverMirrored().Into(_icon),
                      ui::Box(ui::Box(text).Name("TextRoot").Into(_textRoot)));
}

std::string NoAdsCurrencyItem::TextFor(int minutes) {
    // The 10.0 keeps the quotient fractional until it is rounded to tenths. Rounding does not
    // change the unit: 1439 minutes give 239.8, then 240, and read as 24 hours, while 1440 read as
    // 1 day.
    const auto inUnitsOf = [minutes](int unit) { return Round(minutes * 10.0 / unit) / 10; };
    if (minutes < kMinutesPerHour) return localization::Localize("currency_add_no_ads_minutes", minutes);
    if (minutes < kMinutesPerDay)
        return localization::Localize("currency_add_no_ads_hours", inUnitsOf(kMinutesPerHour));
    return localization::Localize("currency_add_no_ads_days", inUnitsOf(kMinutesPerDay));
}

void NoAdsCurrencyItem::Init(std::string text) {
    localization::ShowText(_text, std::move(text));
}

void NoAdsCurrencyItem::AddTextRootPosY(float offset) {
    _textRoot->SetAnchoredPosition(_textRoot->AnchoredPosition() + Vec2(0, offset));
}

void NoAdsCurrencyItem::RestoreStartValues() {
    _text->GetNode()->SetLocalScale(1);
    _icon->GetNode()->SetLocalScale(1);
}

Sequence NoAdsCurrencyItemShowAnimation::Play(float delay) {
    NoAdsCurrencyItem& view = *_view;
    view._icon->SetAlpha(0);
    view._text->SetAlpha(0);
    view._icon->GetNode()->SetLocalScale(0.5f);
    // Read before the text is lowered, as this is where the rise ends. The text root must be at
    // rest when the animation starts, or the position it has then becomes the new resting place.
    const float textRootY = view._textRoot->AnchoredPosition().y;
    view.AddTextRootPosY(-kTextRise);
    view.GetNode()->SetActive(true);

    // Kept out of the sequence, so neither the delay holds it back nor its duration lengthens the
    // sequence that the caller gets.
    const Tween spring = tween::Scale(view._icon->GetNode(), 1, curves::kSpringDuration).SetEase(curves::Spring1());
    const auto settle = [&view, spring] {
        // Killed first, since a spring still running would overwrite the final scale at its next
        // step.
        spring.Kill();
        view._icon->GetNode()->SetLocalScale(1);
    };
    const Sequence sequence = kit::SequenceOf(*this);
    sequence.Append(tween::AnchorPosY(view._textRoot, textRootY, 0.5f).SetEase(curves::Custom3()))
        .Join(tween::Fade(view._text, 1, 0.3f).SetEase(curves::DefaultCurve()))
        .Join(tween::Fade(view._icon, 1, 0.1f).SetEase(curves::DefaultCurve()))
        .InsertCallback(0.45f, {this, settle})
        .SetDelay(delay);
    return sequence;
}

// All four tweens run together for 0.3 seconds. The node stays active afterwards, only transparent
// and shrunk.
Sequence NoAdsCurrencyItemHideAnimation::Play() {
    NoAdsCurrencyItem& view = *_view;
    constexpr float kDuration = 0.3f;
    const Sequence sequence = kit::SequenceOf(*this);
    sequence.Append(tween::Scale(view._icon->GetNode(), 0.5f, kDuration).SetEase(curves::Custom4()))
        .Join(tween::Fade(view._icon, 0, kDuration).SetEase(curves::Custom4()))
        .Join(tween::Scale(view._text->GetNode(), 0.7f, kDuration))
        .Join(tween::Fade(view._text, 0, kDuration).SetEase(curves::DefaultCurve()))
        .SetEase(curves::Custom4());
    return sequence;
}

}  // namespace veltrix::screens
