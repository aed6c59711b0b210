#pragma once

namespace veltrix::screens {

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

/// Spelt as the keys of the string tables.
enum class RewardedLocalizationKeys {
    noads_title,
    noads_tryagain_button,
    noads_cancel_button,
    noads_loadingad_button,
    rewarded_rewards_count_mask,
};

}  // namespace veltrix::screens
