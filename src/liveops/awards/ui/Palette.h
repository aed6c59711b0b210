#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Namespace.h"

namespace veltrix::awards {

/// The colours of the "Awards" theme, in the order of their values.
enum class AwardsThemeColorsKey {
    awards_dc_background_row_top,
    awards_dc_background_row_down,
    awards_dc_locked_cup,
    awards_dc_progress_background,
    awards_dc_complete_mark,
    awards_events_empty_icon,
    awards_standard_separator_line,
    awards_toast_bg,
    awards_toast_icon_bg,
    awards_toast_icon,
    awards_toast_title,
    awards_toast_description,
    awards_toast_btn_bg,
    awards_toast_btn_icon,
    awards_inner_bg,
    awards_dc_progress_bar,
    awards_screen_loader_icon,
    awards_screen_loader_text,
    awards_try_again,
    awards_try_again_text,
    awards_no_wifi,
    awards_skeleton,
    awards_skeleton_light,
    awards_shield_shadow,
};

/// The "Awards" theme's sprites: none so far.
enum class AwardsThemeSpritesKey {};

/// The game theme's setting that holds the awards' own colours and sprites, under these keys.
struct ThemeSettingAwards {
    static constexpr std::string_view kSettingName = "Awards";
    using ColorsKey = AwardsThemeColorsKey;
    using SpritesKey = AwardsThemeSpritesKey;
};

/// The theme keys of the palette's colours, as text.
struct PaletteKeys {
    static constexpr const char* MainColor = "MainColor";
    static constexpr const char* Label = "Label";
    static constexpr const char* Label2 = "Label2";
    static constexpr const char* awards_toast_bg = "awards_toast_bg";
    static constexpr const char* awards_toast_icon_bg = "awards_toast_icon_bg";
    static constexpr const char* awards_toast_icon = "awards_toast_icon";
    static constexpr const char* awards_toast_title = "awards_toast_title";
    static constexpr const char* awards_toast_description = "awards_toast_description";
    static constexpr const char* awards_toast_btn_bg = "awards_toast_btn_bg";
    static constexpr const char* awards_toast_btn_icon = "awards_toast_btn_icon";
    static constexpr const char* awards_dc_locked_cup = "awards_dc_locked_cup";
    static constexpr const char* awards_dc_progress_background = "awards_dc_progress_background";
    static constexpr const char* awards_dc_progress_bar = "awards_dc_progress_bar";
    static constexpr const char* awards_dc_complete_mark = "awards_dc_complete_mark";
    static constexpr const char* awards_dc_background_row_top = "awards_dc_background_row_top";
    static constexpr const char* awards_dc_background_row_down = "awards_dc_background_row_down";
};

/// The theme colours that the awards screen paints with code, read once and again after every theme change.
struct Palette {
    Color MainColor;
    Color Label;
    Color Label2;
    Color awards_toast_bg;
    Color awards_toast_icon_bg;
    Color awards_toast_icon;
    Color awards_toast_title;
    Color awards_toast_description;
    Color awards_toast_btn_bg;
    Color awards_toast_btn_icon;
    Color awards_dc_locked_cup;
    Color awards_dc_progress_background;
    Color awards_dc_progress_bar;
    Color awards_dc_complete_mark;
    Color awards_dc_background_row_top;
    Color awards_dc_background_row_down;

    /// Only the first call reads; later ones keep the colours that the theme changes keep current.
    static void Configure();
    static bool IsConfigured();
    static const Palette& Colors();
};

}  // namespace veltrix::awards
