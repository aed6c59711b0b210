/*
 * Names the map's popups, placements and theme colours as compile-time strings, with no logic of
 * its own. SubControllerUi.cpp copies ids and placements into std::string where settings or
 * openers want one, and looks theme colours up by key. A constant's name can change freely in
 * code, but its text is what gets looked up or passed on.
 */
#pragma once

#include <string_view>

/// The map screens' ids, texts and theme keys.
namespace veltrix::map::UiConstants {

namespace Screens {
inline constexpr std::string_view EventScreen = "map_simple_event_screen";
inline constexpr std::string_view Tutorial = "map_simple_tutorial";
inline constexpr std::string_view Reward = "map_simple_reward";
// Win and lose open the same popup class; OpenFinish picks this id or the next by its win flag.
inline constexpr std::string_view FinishWin = "map_simple_finish_win";
inline constexpr std::string_view FinishLose = "map_simple_finish_lose";
}  // namespace Screens

namespace Placements {
// Passed as the opening's placement by TryOpenEventScreenFromBanner.
inline constexpr std::string_view BannerActive = "g_event_banner_active";
inline constexpr std::string_view Reminder = "g_event_reminder";
inline constexpr std::string_view StartScreen = "g_startscreen";
inline constexpr std::string_view EventScreen = "ge_screen";
}  // namespace Placements

namespace Themes {
namespace WinScreen {
// GetWinScreenData asks for these seven keys as one set: if the lookup returns no set, the event
// has no win screen data at all.
inline constexpr std::string_view GradientTop = "um_ev_map_simple_winscreen_gradient_top";
inline constexpr std::string_view GradientCenter = "um_ev_map_simple_winscreen_gradient_center";
inline constexpr std::string_view GradientBottom = "um_ev_map_simple_winscreen_gradient_bottom";
inline constexpr std::string_view OverlayTop = "um_ev_map_simple_winscreen_overlay_top";
inline constexpr std::string_view OverlayBottom = "um_ev_map_simple_winscreen_overlay_bottom";
inline constexpr std::string_view Shadow = "um_ev_map_simple_winscreen_shadow";
inline constexpr std::string_view ButtonFill = "um_ev_map_simple_winscreen_button";
}  // namespace WinScreen
namespace ActionSheet {
// These five are looked up only for an event whose bundle data sets useCustomActionSheet.
inline constexpr std::string_view TextDefault = "um_ev_map_simple_action_sheet_text";
inline constexpr std::string_view TextDisabled = "um_ev_map_simple_action_sheet_text_disabled";
inline constexpr std::string_view SheetBackground = "um_ev_map_simple_action_sheet_background";
inline constexpr std::string_view BackgroundPressed = "um_ev_map_simple_action_sheet_pressed";
inline constexpr std::string_view Separator = "um_ev_map_simple_action_sheet_separator";
}  // namespace ActionSheet
/// The map screen's bar, countdown, info button and cover; a theme without a key leaves the template's colour.
namespace Screen {
inline constexpr std::string_view Title = "um_ev_map_simple_screen_title";
inline constexpr std::string_view TopCover = "um_ev_map_simple_screen_top_cover";
inline constexpr std::string_view TimerText = "um_ev_map_simple_screen_timer_text";
inline constexpr std::string_view TimerIcon = "um_ev_map_simple_screen_timer_icon";
inline constexpr std::string_view TimerBackground = "um_ev_map_simple_screen_timer_background";
inline constexpr std::string_view InfoButton = "um_ev_map_simple_screen_info_button";
inline constexpr std::string_view InfoIcon = "um_ev_map_simple_screen_info_icon";
inline constexpr std::string_view Fader = "um_ev_map_simple_screen_fader";
}  // namespace Screen
namespace Banner {
// The button text has a key for each of the two states, play and completed; the button background
// has one for play alone.
inline constexpr std::string_view TextPlay = "um_ev_map_simple_banner_btn_text_play";
inline constexpr std::string_view TextCompleted = "um_ev_map_simple_banner_btn_text_completed";
inline constexpr std::string_view BackgroundPlay = "um_ev_map_simple_banner_btn_bg_play";
inline constexpr std::string_view Title = "um_ev_map_simple_banner_title";
inline constexpr std::string_view Timer = "um_ev_map_simple_banner_timer";
inline constexpr std::string_view PictureBacking = "um_ev_map_simple_banner_picture_backing";
}  // namespace Banner
}  // namespace Themes

}  // namespace veltrix::map::UiConstants
