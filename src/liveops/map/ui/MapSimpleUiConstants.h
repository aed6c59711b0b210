#pragma once

#include <string_view>

/// The map screens' ids, texts and theme keys.
namespace veltrix::map::UiConstants {

namespace Screens {
inline constexpr std::string_view EventScreen = "map_simple_event_screen";
inline constexpr std::string_view Tutorial = "map_simple_tutorial";
inline constexpr std::string_view Reward = "map_simple_reward";
inline constexpr std::string_view FinishWin = "map_simple_finish_win";
inline constexpr std::string_view FinishLose = "map_simple_finish_lose";
}  // namespace Screens

namespace Placements {
inline constexpr std::string_view BannerActive = "g_event_banner_active";
inline constexpr std::string_view Reminder = "g_event_reminder";
inline constexpr std::string_view StartScreen = "g_startscreen";
inline constexpr std::string_view EventScreen = "ge_screen";
}  // namespace Placements

namespace Keys {
inline constexpr std::string_view Title = "um_map_simple_title";
inline constexpr std::string_view PromoWidgetText = "um_map_simple_promo_widget_text";
inline constexpr std::string_view ToEvent = "um_map_simple_to_event";
inline constexpr std::string_view TutorialTitle = "um_map_simple_tutorial_title";
inline constexpr std::string_view TutorialNext = "um_map_simple_tutorial_button_next";
inline constexpr std::string_view TutorialOk = "um_map_simple_tutorial_button_ok";
inline constexpr std::string_view RewardsTitle = "um_map_simple_rewards_title";
inline constexpr std::string_view RewardsNext = "um_map_simple_rewards_button_next";
inline constexpr std::string_view RewardsOk = "um_map_simple_rewards_button_ok";
inline constexpr std::string_view WinTitle = "um_map_simple_finish_win_title";
inline constexpr std::string_view WinText = "um_map_simple_finish_win_text";
inline constexpr std::string_view WinOk = "um_map_simple_finish_win_button_ok";
inline constexpr std::string_view LoseTitle = "um_map_simple_finish_lose_title";
inline constexpr std::string_view LoseTimer = "um_map_simple_finish_lose_timer";
inline constexpr std::string_view LoseText = "um_map_simple_finish_lose_text";
inline constexpr std::string_view LoseOk = "um_map_simple_finish_lose_button_ok";
inline constexpr std::string_view CounterMask = "um_map_simple_counter_mask";
inline constexpr std::string_view CounterK = "um_map_simple_counter_k";
inline constexpr std::string_view CounterM = "um_map_simple_counter_m";
inline constexpr std::string_view TimerD = "um_map_simple_timer_d";
inline constexpr std::string_view TimerH = "um_map_simple_timer_h";
inline constexpr std::string_view TimerM = "um_map_simple_timer_m";
inline constexpr std::string_view TimerS = "um_map_simple_timer_s";
inline constexpr std::string_view BannerPlay = "um_map_simple_banner_play";
inline constexpr std::string_view BannerDone = "um_map_simple_banner_done";
}  // namespace Keys

namespace Themes {
namespace WinScreen {
inline constexpr std::string_view GradientTop = "um_ev_map_simple_winscreen_gradient_top";
inline constexpr std::string_view GradientCenter = "um_ev_map_simple_winscreen_gradient_center";
inline constexpr std::string_view GradientBottom = "um_ev_map_simple_winscreen_gradient_bottom";
inline constexpr std::string_view OverlayTop = "um_ev_map_simple_winscreen_overlay_top";
inline constexpr std::string_view OverlayBottom = "um_ev_map_simple_winscreen_overlay_bottom";
inline constexpr std::string_view Shadow = "um_ev_map_simple_winscreen_shadow";
inline constexpr std::string_view ButtonFill = "um_ev_map_simple_winscreen_button";
}  // namespace WinScreen
namespace ActionSheet {
inline constexpr std::string_view TextDefault = "um_ev_map_simple_action_sheet_text";
inline constexpr std::string_view TextDisabled = "um_ev_map_simple_action_sheet_text_disabled";
inline constexpr std::string_view SheetBackground = "um_ev_map_simple_action_sheet_background";
inline constexpr std::string_view BackgroundPressed = "um_ev_map_simple_action_sheet_pressed";
inline constexpr std::string_view Separator = "um_ev_map_simple_action_sheet_separator";
}  // namespace ActionSheet
namespace Banner {
inline constexpr std::string_view TextPlay = "um_ev_map_simple_banner_btn_text_play";
inline constexpr std::string_view TextCompleted = "um_ev_map_simple_banner_btn_text_completed";
inline constexpr std::string_view BackgroundPlay = "um_ev_map_simple_banner_btn_bg_play";
}  // namespace Banner
}  // namespace Themes

}  // namespace veltrix::map::UiConstants
