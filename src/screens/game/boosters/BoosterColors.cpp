/*
 * Turns a booster control's state into the colours of its overlays and badge text. A state picks a
 * set of theme keys, the keys are resolved into colours on each call, and the toggle variants copy
 * that result into their own structs. Nothing resolved is kept here, so a caller has to ask again
 * to pick up a different theme. The shared default provider holds only keys and is built on first
 * use.
 */
#include "screens/game/boosters/BoosterColors.h"

#include "game_data/theme/GameColorsKey.h"
#include "themes/ThemeManager.h"

namespace veltrix::screens {

const QuilBoosterColorsProvider& QuilBoosterColorsProvider::Default() {
    using enum game_data::GameColorsKey;
    // Keys left out of a description keep their default. The pressed set, for example, names no
    // disabled overlays, and the normal set names only the badge text.
    static const QuilBoosterColorsProvider provider(
        QuilBoosterColorsDescription{.badgeTextColor = game_colored_gamescreen_booster_button_badge_text_normal},
        QuilBoosterColorsDescription{
            .pressedOverlayColor = game_colored_gamescreen_booster_button_pressed_overlay_enabled,
            .badgePressedOverlayColor = game_colored_gamescreen_booster_button_badge_pressed_overlay_enabled,
            .badgeTextColor = game_colored_gamescreen_booster_button_badge_text_pressed},
        QuilBoosterColorsDescription{
            .disabledOverlayColor = game_colored_gamescreen_booster_button_pressed_overlay_disabled,
            .badgeDisabledOverlayColor = game_colored_gamescreen_booster_button_badge_pressed_overlay_disabled,
            .badgeTextColor = game_colored_gamescreen_booster_button_badge_text_disabled});
    return provider;
}

// The result points into this provider, so it must not outlive it. States outside the three cases
// return early, which means `found` is set whenever it is dereferenced below.
const QuilBoosterColorsDescription* QuilBoosterColorsProvider::GetValue(ButtonState state) const {
    const std::optional<QuilBoosterColorsDescription>* found = nullptr;
    switch (state) {
        case ButtonState::Normal: found = &_normalColors; break;
        case ButtonState::Pressed: found = &_pressedColors; break;
        case ButtonState::Disabled: found = &_disabledColors; break;
        default: return nullptr;
    }
    return *found ? &**found : nullptr;
}

QuilBoosterButtonColoredColors QuilBoosterColorsProvider::GetColors(ButtonState state) const {
    const QuilBoosterColorsDescription* keys = GetValue(state);
    if (!keys) return {};
    using themes::ColorOf;
    QuilBoosterButtonColoredColors colors;
    colors.disabledOverlayColor = ColorOf(keys->disabledOverlayColor);
    colors.pressedOverlayColor = ColorOf(keys->pressedOverlayColor);
    colors.badgeDisabledOverlayColor = ColorOf(keys->badgeDisabledOverlayColor);
    colors.badgePressedOverlayColor = ColorOf(keys->badgePressedOverlayColor);
    colors.badgeTextColor = ColorOf(keys->badgeTextColor);
    return colors;
}

namespace {

// Folds a layout to a state that can have a description. Without it, a layout other than these
// three would reach the default case of `GetValue` and come back with clear colours instead of the
// normal badge text.
kit::BadgedButtonState StateOfLayout(kit::BadgedButtonState layout) {
    using enum kit::BadgedButtonState;
    return layout == Disabled || layout == Pressed ? layout : Normal;
}

}  // namespace

QuilToggleButtonColoredColors QuilBoosterColorsProvider::GetToggleColors(ButtonState layout) const {
    const QuilBoosterButtonColoredColors button = GetColors(StateOfLayout(layout));
    QuilToggleButtonColoredColors colors;
    colors.disabledOverlayColor = button.disabledOverlayColor;
    colors.pressedOverlayColor = button.pressedOverlayColor;
    return colors;
}

QuilToggleButtonColoredColorsInApps QuilBoosterColorsProvider::GetInAppsColors(ButtonState layout) const {
    const QuilBoosterButtonColoredColors button = GetColors(StateOfLayout(layout));
    QuilToggleButtonColoredColorsInApps colors;
    colors.disabledOverlayColor = button.disabledOverlayColor;
    colors.pressedOverlayColor = button.pressedOverlayColor;
    // The badge text has to go to `text`, as this struct adds no badge text field of its own.
    colors.text = button.badgeTextColor;
    colors.disabledBadgeOverlayColor = button.badgeDisabledOverlayColor;
    colors.pressedBadgeOverlayColor = button.badgePressedOverlayColor;
    return colors;
}

}  // namespace veltrix::screens
