#pragma once

namespace veltrix::screens {

/// The theme setting that holds the rewarded popup's colours and sprite.
inline constexpr const char* kRewardedThemeSettingName = "Rewarded";

/// Spelt as the keys of assets/themes/light/rewarded.json.
enum class RewardedThemeColorsKey {
    rw_main,
    rw_main_disabled,
    rw_callout,
    rw_callout_disabled,
    rw_background_transparent,
    rw_popup_bg,
    rw_title,
    rw_description,
    rw_icon_noad_base,
    rw_icon_noad_content,
    rw_gift_circle_bg,
    rw_gift_counter_outline,
    rw_btn_ok_shadow,
    rw_btn_cancel_highlighted,
    rw_btn_bottom_cancel,
    rw_counter_bottom,
};

/// The card's backing art. The card is drawn as a panel in `rw_popup_bg`'s colour, which keeps its rounded corners
/// and shadow sharp at every size, so the game's own popup reads the colour; the art is there for a theme to name.
enum class RewardedThemeSpritesKey {
    rw_popup_bg,
};

/// Spelt as the keys of the string tables. The module has no text functions of its own that join Arabic letters:
/// its labels show these keys through `localization::ShowLocalized`, which joins them, and joining a text twice garbles
/// it.
enum class RewardedLocalizationKeys {
    noads_title,
    noads_tryagain_button,
    noads_cancel_button,
    noads_loadingad_button,
    rewarded_rewards_count_mask,
};

}  // namespace veltrix::screens
