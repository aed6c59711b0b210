/*
 * Shows a booster's amount on a badge, and swaps the normal face for an ad face when an ad layout
 * reaches zero. Data arrives through Initialize or SetData, and UpdateLayout turns it into the
 * badge text and the alphas of the two faces. UpdateAmount changes the amount with a roll between
 * two labels and fades the faces along with it. Colours are looked up by state and cached until
 * the theme changes. Tints leave the alphas of both faces and of the incoming label alone, because
 * those alphas decide what is visible.
 */
#include "ui/kit/buttons/QuilBoosterButton.h"

#include <stdexcept>

#include "themes/ThemeManager.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {

std::vector<QuilBoosterButtonColorsDescription> QuilBoosterButtonColorsDescription::Defaults() {
    using enum UiElementsThemeColorKey;
    return {
        {BadgedButtonState::Normal, booster_button_accent_color, booster_button_background_color, booster_button_text,
         booster_button_text_badge},
        {BadgedButtonState::Pressed, booster_button_pressed_accent_color, booster_button_pressed_background_color,
         booster_button_pressed_text, booster_button_pressed_text_badge},
        {BadgedButtonState::Disabled, booster_button_disabled_accent_color, booster_button_disabled_background_color,
         booster_button_disabled_text, booster_button_disabled_text_badge},
    };
}

ui::Element QuilBoosterButton::Compose(const std::string& icon, const Words& caption, std::vector<ui::Element> onFace,
                                       std::vector<ui::Element> onBadge) {
    // The ad face goes in front of the caller's elements in the list, and starts clear until
    // UpdateButtonBackground sets its alpha.
    onFace.insert(onFace.begin(), {ui::Pill(Color::White().WithAlpha(0)).Name("BackgroundAd").Into(backgroundAd),
                                   ui::Icon("ondemand_video", 28, Color::Clear()).NeverMirrored().Into(iconAd)});
    using localization::LocalizedRichFont;
    constexpr auto kBadgeFont = localization::ProjectFontStyle::Caption1Bold;
    onBadge.push_back(
        BadgeLabel().Name("Amount").With<LocalizedRichFont>(kBadgeFont).Into(badgeText).Into(localizedBadgeText));
    // A second label with the same font, so that the old and the new amount can be on the badge
    // together during a roll.
    onBadge.push_back(BadgeLabel()
                          .Name("NextAmount")
                          .With<LocalizedRichFont>(kBadgeFont)
                          .Into(badgeTextAnimation)
                          .Into(localizedBadgeTextAnimation));
    return ComposeFace(icon, caption, onFace, onBadge);
}

void QuilBoosterButton::SetData(QuilBoosterButtonData data) {
    // A running roll would end by showing its own amount.
    KillUpdateBadgeAnimations();
    _data = std::move(data);
    UpdateLayout();
}

void QuilBoosterButton::Initialize(std::optional<QuilBoosterButtonData> data) {
    // The flag is set first because UpdateLayout and UpdateStyle come back here through
    // EnsureInitialized. Such a call passes a copy of `_data`, so the test below finds nothing new
    // and SetData is not entered again.
    if (std::exchange(_isInitialized, true)) {
        // An owner's data would otherwise be lost when the engine enabled the button, and initialised it, first.
        if (data && !_data) SetData(std::move(*data));
        return;
    }
    _data = std::move(data);
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonState::Normal);
    // Only a roll shows this label. Later tints keep its alpha, so a change of style does not
    // bring it back.
    badgeTextAnimation->SetAlpha(0);
}

Sequence QuilBoosterButton::UpdateAmount(int amount, bool moveUp) {
    // Without data there is no layout to word the amount by, and asking for it would throw.
    if (!_data) return {};
    // Ending the earlier roll comes before any new text is set, or its last step could write the
    // older amount over this one.
    KillUpdateBadgeAnimations();
    const std::string text = GetAmountLocalizedValue(amount);
    // Stored before the background update below, which reads it to choose between the normal and
    // the ad face.
    _data->amount = amount;
    badgeTextAnimation->SetText(text);

    // Measured while one label holds the old amount and the other the new one.
    const float width = RolledTextWidth();
    // The sign gives the side from which the new amount enters: a distance of 20 starts it at -20
    // when moving up and at 20 otherwise.
    const float start = moveUp ? -RollDistance(*badgeTextAnimation) : RollDistance(*badgeTextAnimation);
    // Holds copies of the text, width and start, because it runs after this method has returned.
    const auto finish = [this, text, width, start] { SettleRoll(*badgeText, *badgeTextAnimation, text, width, start); };
    const Sequence roll = PlayRoll(*badgeTextAnimation, *badgeText, start, width);
    roll.Join(UpdateButtonBackground(animation.pressUpDuration, false)).OnKill({this, finish});
    return roll;
}

std::string QuilBoosterButton::GetAmountLocalizedValue(int amount) {
    // Throws when there is no data, so callers check first.
    const QuilBoosterButtonData& data = _data.value();
    switch (data.buttonLayout) {
        case ButtonLayout::AdBackground:
            // With an ad amount of 3, an amount of 0 is worded from 3 with the flag true, and an
            // amount of 2 from 2 with the flag false.
            return amount == 0 ? data.formatter->GetAmountLocalized(data.adIncreaseAmount, true)
                               : data.formatter->GetAmountLocalized(amount, false);
        case ButtonLayout::Normal:
            if (amount == 0 && data.showAdOnZero) return Constants::kAd;
            return data.formatter->GetAmountLocalized(amount, false);
    }
    // Reached only by a value outside the enum, as both layouts return above.
    throw std::out_of_range("buttonLayout");
}

void QuilBoosterButton::UpdateLayout() {
    EnsureInitialized();
    if (!_data) return;
    badgeText->SetText(GetAmountLocalizedValue(_data->amount));
    StartLocalization({localizedBadgeText, localizedBadgeTextAnimation});
    FitBadgeAndCaption(*badgeText);
    UpdateButtonBackground(0, true);
}

void QuilBoosterButton::UpdateStyle(ButtonState state) {
    EnsureInitialized();
    // An override of GetButtonColors may answer null, which leaves the present colours in place.
    if (const ColorsPtr colors = GetButtonColors(state)) UpdateStyle(*colors);
}

void QuilBoosterButton::UpdateStyle(const QuilBoosterButtonColors& colors) {
    parts.icon->SetColor(colors.accentColor);
    parts.badgeBackground->SetColor(colors.accentColor);
    parts.text->SetColor(colors.text);
    badgeText->SetColor(colors.textBadge);
    // The alphas of these say which of them show.
    TintKeepingAlpha(badgeTextAnimation, colors.textBadge);
    TintKeepingAlpha(backgroundAd, colors.backgroundColor);
    TintKeepingAlpha(iconAd, colors.accentColor);
    TintKeepingAlpha(parts.background, colors.backgroundColor);
}

QuilBoosterButton::ColorsPtr QuilBoosterButton::GetButtonColors(ButtonState state) {
    // A cached set hides later edits to `colorsDescriptions` for that state until a theme change
    // empties the cache.
    if (const auto cached = _colors.find(state); cached != _colors.end()) return cached->second;
    const auto keys = std::ranges::find(colorsDescriptions, state, &QuilBoosterButtonColorsDescription::buttonState);
    // A state without a description gets clear colours. They are not cached, so a description
    // added later is found.
    if (keys == colorsDescriptions.end()) return std::make_shared<QuilBoosterButtonColors>();

    using themes::ColorOf;
    return _colors[state] =
               std::make_shared<QuilBoosterButtonColors>(ColorOf(keys->accentColor), ColorOf(keys->backgroundColor),
                                                         ColorOf(keys->text), ColorOf(keys->textBadge));
}

Sequence QuilBoosterButton::UpdateColors(ButtonState state, float duration, bool instant) {
    const ColorsPtr colors = GetButtonColors(state);
    if (!colors) return {};
    UpdateStyle(*colors);
    if (instant) return {};

    // The background's alpha is the ad layout's, which shows either it or the ad face: a full tint would bring the
    // normal face back over the ad one at every press.
    const Easing& ease = Constants::DefaultCurve();
    const Sequence sequence =
        SequenceOf(*this)
            .Join(TintKeepingAlpha(parts.background, colors->backgroundColor, duration).SetEase(ease))
            .Join(tween::Tint(parts.text, colors->text, duration).SetEase(ease));
    sequence.OnKill({this, [this, colors] { UpdateStyle(*colors); }});
    return sequence;
}

Sequence QuilBoosterButton::UpdateButtonBackground(float duration, bool instant) {
    // The two faces are opposites: an ad layout at 0 gives the background 0 and the ad pill and
    // icon 1, while at 3 it gives 1, 0 and 0. Without data the normal face shows.
    const float ad = _data && _data->buttonLayout == ButtonLayout::AdBackground && _data->amount == 0 ? 1 : 0;
    const std::array<std::pair<Ref<Image>, float>, 3> alphas{
        {{parts.background, 1 - ad}, {backgroundAd, ad}, {iconAd, ad}}};
    const auto finish = [alphas] {
        for (const auto& [image, alpha] : alphas) image->SetAlpha(alpha);
    };
    // All three stay active, and alpha alone hides them, so that a face can be seen while it fades
    // out as well as in.
    for (const auto& [image, alpha] : alphas) image->GetNode()->SetActive(true);
    if (instant) {
        finish();
        return {};
    }

    const Sequence sequence = SequenceOf(*this);
    for (const auto& [image, alpha] : alphas) {
        sequence.Join(tween::Fade(image, alpha, duration).SetEase(Constants::DefaultCurve()));
    }
    // A fade that is cut short still lands on its final alphas, so the two faces are not left half
    // blended.
    sequence.OnKill({this, finish});
    return sequence;
}

float QuilBoosterButton::RolledTextWidth() const {
    // The wider text counts: 18 and 26 give 26.
    return std::max(badgeTextAnimation->PreferredWidth(), badgeText->PreferredWidth());
}

void QuilBoosterButton::OnThemeChanged() {
    // Emptied before the update, which would otherwise find the old theme's colours in the cache.
    _colors.clear();
    UpdateStyle();
}

}  // namespace veltrix::kit
