/*
 * Names the colours and sprites that the kit's controls ask the theme for. Controls and built-in
 * settings hold these enumerators instead of colours, and the colour is looked up when it is
 * needed. The range at the end has to agree with the first enum, because it states its smallest
 * and largest values as numbers.
 */
#pragma once

#include <string_view>

#include "engine/base/Enum.h"

// Enumerators are spelt as the keys of assets/themes/light/kit.json.
namespace veltrix::kit {

enum class UiElementsThemeColorKey {
    main_color,
    tab_bar_enable,
    tab_bar_disable,
    tab_bar_separator,
    tab_bar_background,
    tab_bar_button_background,
    segmented_controls_bg,
    // This key and the three after it are the default palette of `SegmentedControlsColorSetup`.
    // The selected text has no key here and takes a common theme colour instead.
    segmented_controls_deselect_text,
    segmented_controls_counter_bg,
    segmented_controls_counter_text,
    segmented_controls_separator,
    modal_blackout_full,
    modal_blackout_content,
    popup_background,
    popup_title,
    popup_text,
    button_color,
    ui_elements_button_shadow,
    button_empty_color,
    screen_loader_bg,
    screen_loader_text,
    screen_loader_icon,
    toast_background,
    toast_offline_icon_background,
    toast_offline_icon,
    toast_cross_icon_background,
    toast_cross_icon,
    toast_title_text,
    toast_description_text,
    toast_shadow,
    me_window_background,
    me_window_title_background,
    me_window_title_text,
    me_window_button_background,
    me_window_button_title,
    me_window_button_subtitle,
    me_window_description,
    me_window_button_chevron,
    me_window_horizontal_separator,
    me_window_vertical_separator,
    me_window_tablet_selected_color,
    me_window_big_button_icon_background,
    me_window_title_text_selected,
    me_window_button_badge_color,
    me_window_back_button_background,
    me_window_fade,
    button_background,
    button_text,
    button_filled_shadow,
    // Shared by the built-in Filled, Elevated and Tonal styles. The disabled text and shadow that
    // follow serve the Text style too.
    button_disabled_background,
    button_disabled_text,
    button_disabled_shadow,
    button_elevated_background,
    button_elevated_text,
    button_elevated_shadow,
    // Tonal has a face and a text but no shadow key, and so has Text below.
    button_tonal_background,
    button_tonal_text,
    button_text_background,
    button_text_text,
    button_text_disabled_background,
    emoji_base_component_background,
    emoji_base_component_text,
    emoji_base_component_shadow,
    booster_button_accent_color,
    booster_button_background_color,
    booster_button_text,
    booster_button_text_badge,
    booster_button_pressed_accent_color,
    booster_button_pressed_background_color,
    booster_button_pressed_text,
    booster_button_pressed_text_badge,
    booster_button_disabled_accent_color,
    booster_button_disabled_background_color,
    booster_button_disabled_text,
    booster_button_disabled_text_badge,
    popup_paginator_inactive,
    // The built-in badge styles use this pair at every size.
    badge_background,
    badge_text,
};

enum class UiElementsThemeSpriteKey { ui_elements_quil_popup_back };

/// The kit's block in a theme's settings.
struct ThemeSettingsUiElements {
    static constexpr std::string_view kSettingName = "UiElements";
};

// The switch colours cover on and off, each with and without interaction, once for the background
// and once for the knob. `QuilSwitchBase` picks its colours by the same two flags.
enum class QuilKitColorsKey {
    quilkit_common_screen_fade,
    quikit_switch_background_interactable_on,
    quikit_switch_background_interactable_off,
    quikit_switch_background_noninteractable_on,
    quikit_switch_background_noninteractable_off,
    quikit_switch_knob_interactable_on,
    quikit_switch_knob_interactable_off,
    quikit_switch_knob_noninteractable_on,
    quikit_switch_knob_noninteractable_off,
};

using ColorKey = UiElementsThemeColorKey;

}  // namespace veltrix::kit

template <>
struct veltrix::engine::EnumRange<veltrix::kit::UiElementsThemeColorKey> {
    static constexpr int min = 0;
    // The value of `badge_text`, the last of 78 enumerators counted from 0. A key appended to the
    // enum lies outside the range until this is raised, and an explicit value or a removed key
    // shifts it as well.
    static constexpr int max = 77;
};
