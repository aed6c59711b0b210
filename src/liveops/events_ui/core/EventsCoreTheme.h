/*
 * Lists the theme keys of the events' common popup, badge, promo popup and gradual popup as two
 * scoped enums, one for sprites and one for colours. The spelling of an enumerator is itself the
 * data, so renaming one here without the theme file parts it from its entry.
 */
#pragma once

#include "engine/base/Enum.h"

// Enumerators are spelt as the keys of assets/themes/light/events_core.json, the "Events.Core" theme setting.
namespace veltrix::events_ui {

// Scoped, so that um_ev_core_popup_bg can be a sprite here and a colour below without a clash.
enum class EventsCoreThemeSpriteKey { um_ev_core_popup_bg };

// No enumerator has a set value: they count up from 0 in this order, so a key put in the middle
// shifts the number of every later one. Each _pressed key directly follows its plain key, as
// um_ev_core_popup_btn_ok_bg_pressed follows um_ev_core_popup_btn_ok_bg.
enum class EventsCoreThemeColorKey {
    um_ev_core_popup_out,
    um_ev_core_popup_bg,
    um_ev_core_popup_title,
    um_ev_core_popup_text,
    um_ev_core_popup_timer_text,
    um_ev_core_popup_btn_bg,
    um_ev_core_popup_btn_text,
    um_ev_core_popup_btn_shadow,
    um_ev_core_popup_btn_empty_bg,
    um_ev_core_popup_btn_ok_bg,
    um_ev_core_popup_btn_ok_bg_pressed,
    um_ev_core_popup_btn_ok_text,
    um_ev_core_popup_btn_ok_text_pressed,
    um_ev_core_popup_btn_close,
    um_ev_core_popup_dots_on,
    um_ev_core_popup_dots_off,
    um_ev_core_popup_loader,
    um_ev_core_popup_no_wifi,
    um_ev_core_popup_counter_outline,
    um_ev_core_popup_counter_bg,
    um_ev_core_popup_counter_text,
    um_ev_core_popup_reward_icon,
    um_ev_core_popup_reward_icon_bg,
    um_ev_core_popup_avatar_bg_loaded,
    um_ev_core_popup_avatar_bg_no_wifi,
    um_ev_core_popup_avatar_outline,
    um_ev_core_popup_avatar_default_avatar,
    um_ev_core_popup_avatar_loader,
    um_ev_core_badge_avatar_bg,
    um_ev_core_badge_avatar_locker,
    um_ev_core_badge_avatar_progress_bar_bg,
    um_ev_core_promo_popup_title,
    um_ev_core_promo_popup_text,
    um_ev_core_promo_popup_btn_bg,
    um_ev_core_promo_popup_btn_text,
    um_ev_core_promo_popup_btn_close,
    um_ev_core_promo_popup_timer_text,
    um_ev_core_promo_popup_timer_bg,
    um_ev_core_promo_popup_btn_ok_bg,
    um_ev_core_promo_popup_btn_ok_bg_pressed,
    um_ev_core_promo_popup_btn_ok_text,
    um_ev_core_promo_popup_btn_ok_text_pressed,
    um_ev_core_gradual_popup_btn_bg,
    um_ev_core_gradual_popup_btn_text,
    um_ev_core_gradual_popup_btn_shadow,
    um_ev_core_gradual_popup_locker_bg,
    um_ev_core_gradual_popup_locker_icon,
    um_ev_core_gradual_popup_text,
    um_ev_core_gradual_popup_slider_text,
    um_ev_core_gradual_popup_slider_bg,
    um_ev_core_gradual_popup_slider_fill,
    um_ev_core_gradual_popup_slider_back,
};

}  // namespace veltrix::events_ui
