#pragma once

#include <string_view>

#include "engine/base/Enum.h"
#include "themes/components/ThemedGraphics.h"

namespace veltrix::tournaments {

/// Spelt as the sprite keys of the game theme's tournaments setting. The popups draw their cards as panels in
/// `tn_popup_bg`'s colour, which keeps the rounded corners sharp at every size; the art is there for a theme to name.
enum class TournamentsThemeSpritesKey {
    tn_popup_bg,
};

/// The colour keys of that setting, in their stored order; themed colours offer these names.
enum class TournamentsThemeColorsKey {
    tn_title,
    tn_description,
    tn_window_bg,
    tn_popup_bg,
    tn_main,
    tn_btn_ok_shadow,
    tn_pagination_on,
    tn_pagination_off,
    tn_player_selector,
    tn_player_divider,
    tn_callout,
    tn_header_color,
    tn_widget_asc,
    tn_widget_desc,
    tn_loader_color,
    tn_player,
    tn_player_highlighted,
    tn_segmented_controls_bg,
    tn_segmented_controls_deselect_text,
    tn_segmented_controls_counter_bg,
    tn_segmented_controls_counter_text,
    tn_segmented_controls_separator,
    tn_player_avatar_background,
    tn_player_avatar_inner_background,
    tn_player_empty_avatar_inner_background,
    tn_player_empty_avatar,
    tn_player_avatar,
    tn_segmented_controls_avatars_bg,
    tn_segmented_controls_deselect_avatars_text,
    tn_segmented_controls_select_avatars_text,
    tn_segmented_controls_select_avatars_background,
    tn_player_entry_gift_avatar_shadow,
    tn_player_entry_gift_avatar_popover_background,
    tn_player_entry_gift_avatar_popover_shadow,
    tn_player_entry_gift_avatar_popover_avatar_shadow,
    tn_player_entry_loader,
    tn_button_empty_color,
    tn_promotion_avatar_shadow,
    tn_promotion_background,
    tn_award_avatar_page_shadow,
    tn_widget_button_text,
    tn_widget_button_text_disabled,
    tn_widget_button_background,
    tn_widget_button_background_disabled,
    tn_nickname_popup_close_button_bg,
    tn_nickname_popup_save_button_text,
    tn_nickname_popup_save_button_text_disabled,
    tn_nickname_popup_save_button_shadow_disabled,
    tn_nickname_popup_input_bg,
    tn_nickname_popup_input_placeholder,
    tn_nickname_popup_input_text,
    tn_player_outdated,
    tn_maintenance_icon_circle_bg,
    tn_maintenance_popup_badge_bg,
    tn_gradient_popup_ok_button_background,
    tn_gradient_popup_ok_button_text,
    tn_gradient_popup_ok_button_pressed_background,
    tn_gradient_popup_ok_button_pressed_text,
    tn_gradient_popup_ok_button_disabled_background,
    tn_gradient_popup_ok_button_disabled_text,
    tn_gradient_popup_main_button_background,
    tn_gradient_popup_main_button_text,
    tn_gradient_popup_main_button_filled_shadow,
    tn_gradient_popup_main_button_disabled_background,
    tn_gradient_popup_main_button_disabled_text,
    tn_gradient_popup_main_button_disabled_shadow,
};

/// The game theme's setting that holds the tournaments' own colours and sprites, under these keys.
struct ThemeSettingTournaments {
    static constexpr std::string_view kSettingName = "Tournaments";
    using ColorsKey = TournamentsThemeColorsKey;
    using SpritesKey = TournamentsThemeSpritesKey;
};

/// A graphic in a colour of the game theme's tournaments setting, picked by its key.
class ThemedColorTournaments final : public themes::ThemedColorBase {
public:
    explicit ThemedColorTournaments(TournamentsThemeColorsKey key = TournamentsThemeColorsKey::tn_title,
                                    bool useAlpha = true)
        : ThemedColorBase(key, useAlpha) {}
};

}  // namespace veltrix::tournaments

template <>
struct veltrix::engine::EnumRange<veltrix::tournaments::TournamentsThemeColorsKey> {
    static constexpr int min = 0;
    static constexpr int max = 65;
};
