/*
 * Gathers the fixed values of the postcard event: ids, storage and bundle names, screen names,
 * theme and text keys, notification times, data-model numbers and animation timings. There are no
 * functions and no state; nested namespaces sort the values, and some reuse a member name for a
 * different thing. As inline constexpr, each value is a single entity across translation units,
 * and the string views point at literals that live as long as the program. Related values, such as
 * a delay that follows from an earlier one, are written out as numbers, so they must be edited
 * together.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The postcard module's fixed values.
namespace veltrix::postcard::Constants {

namespace Common {
inline constexpr uint32_t EventTypeId = 107;
// Deeplink and Ui::ScreenNameEdm hold the same text as constants of their own, so a change to one
// does not carry over to the others.
inline constexpr std::string_view EventTypeName = "postcard";
// Versions are dotted text, so order them number by number: as plain strings "1.10.0" would sort
// before "1.9.0", because '1' is less than '9'. Keep MinCompatibleVersion no higher than this.
inline constexpr std::string_view Version = "1.9.0";
/// The oldest stored module version whose data this one still reads.
inline constexpr std::string_view MinCompatibleVersion = "1.5.0";
inline constexpr uint32_t TerminationAfter = 172800;
inline constexpr std::string_view Deeplink = "postcard";
}  // namespace Common

namespace Config {
inline constexpr std::string_view EnableKey = "events_postcard_enabled";
// This default of 1 equals EnabledValue while DisableDefaultValue, 0, does not, so a comparison
// with EnabledValue reads the first as on and the second as off.
inline constexpr int32_t EnableDefaultValue = 1;
inline constexpr int32_t DisableDefaultValue = 0;
inline constexpr int32_t EnabledValue = 1;
}  // namespace Config

namespace Path {
inline constexpr std::string_view ModuleDirectory = "com.tolvane.events.postcard";
inline constexpr std::string_view CommonDataPath = "common_data";
inline constexpr std::string_view FinishDataPath = "finish_data";
inline constexpr std::string_view ProgressDirectory = "progresses";
inline constexpr std::string_view DefaultBalancePath = "postcard_balance";
// A mask, not a finished path until {0} is filled: 3 gives "postcard_balance_3". Filling in 0
// gives "postcard_balance_0", which is not DefaultBalancePath, so the default has to be chosen
// explicitly.
inline constexpr std::string_view BalancePathMask = "postcard_balance_{0}";
}  // namespace Path

namespace BundlePath {
inline constexpr std::string_view BannerData = "PostcardEventBannerData.asset";
inline constexpr std::string_view BundleData = "PostcardEventBundleData.asset";
inline constexpr std::string_view LocalizationData = "PostcardLocalizationFiles_Full.asset";
inline constexpr std::string_view LocalizationSwapDictData = "PostcardLocalizationSwapDictData.asset";
}  // namespace BundlePath

namespace Balance {
inline constexpr uint8_t DefaultSegment = 0;
// As an absolute tolerance this suits small values. Near 1, neighbouring floats lie about
// 0.00000012 apart, well inside it; from 16 upwards they lie at least 0.0000019 apart, so two
// values would match only when equal.
inline constexpr float Epsilon = 0.000001f;
}  // namespace Balance

namespace Ui {
inline constexpr std::string_view ScreenNameEdm = "postcard";
inline constexpr std::string_view ScreenNameEvent = "ge_screen";
inline constexpr std::string_view ScreenNameTutorial = "g_event_tutorial";
inline constexpr std::string_view ScreenNameReward = "g_event_reward";
inline constexpr std::string_view ScreenNameFinishWin = "g_event_win";
inline constexpr std::string_view ScreenNameFinishLose = "g_event_time_over";
inline constexpr std::string_view ScreenNameAvatarPromo = "lo_avatar_prom";
inline constexpr std::string_view ScreenNameAvatarReward = "lo_avatar_reward";
inline constexpr std::string_view ScreenNamePromo = "g_promo_popup";
inline constexpr std::string_view ScreenNameGradualLaunchLocked = "g_locked_popup";
inline constexpr std::string_view ScreenNameGetMorePopup = "g_event_need_more_currency";
}  // namespace Ui

namespace Rewarded {
// This key is a prefix of RewardedNoPopupKey, so compare whole keys: a starts-with or contains
// test would take the no-popup key for this one.
inline constexpr std::string_view RewardedKey = "postcard_keys_rewarded";
inline constexpr std::string_view RewardedNoPopupKey = "postcard_keys_rewarded_no_popup";
}  // namespace Rewarded

namespace Themes {
// A number here, but Localization::BannerPart is the text "banner" and
// Analytics::Onboarding::BannerPart is 1. Write the namespace out, since using directives for two
// of them would make the bare name ambiguous.
inline constexpr uint32_t BannerPart = 0;

namespace ActionSheet {
// The string keys under Themes start with "um_ev_postcard_", those under Localization::Keys with
// "um_postcard_". Both are plain string views, so the compiler does not notice one passed for the
// other; Banner even declares TextPlay and TextCompleted in both places.
inline constexpr std::string_view TextDefault = "um_ev_postcard_action_sheet_text";
inline constexpr std::string_view TextDisabled = "um_ev_postcard_action_sheet_text_disabled";
inline constexpr std::string_view SheetBackground = "um_ev_postcard_action_sheet_background";
inline constexpr std::string_view BackgroundPressed = "um_ev_postcard_action_sheet_pressed";
inline constexpr std::string_view Separator = "um_ev_postcard_action_sheet_separator";
}  // namespace ActionSheet

namespace WinScreen {
inline constexpr std::string_view GradientTop = "um_ev_postcard_winscreen_gradient_top";
inline constexpr std::string_view GradientCenter = "um_ev_postcard_winscreen_gradient_center";
inline constexpr std::string_view GradientBottom = "um_ev_postcard_winscreen_gradient_bottom";
inline constexpr std::string_view OverlayTop = "um_ev_postcard_winscreen_overlay_top";
inline constexpr std::string_view OverlayBottom = "um_ev_postcard_winscreen_overlay_bottom";
inline constexpr std::string_view Shadow = "um_ev_postcard_winscreen_shadow";
inline constexpr std::string_view ButtonFill = "um_ev_postcard_winscreen_button";
}  // namespace WinScreen

namespace Banner {
inline constexpr std::string_view TextPlay = "um_ev_postcard_banner_btn_text_play";
inline constexpr std::string_view BgPlay = "um_ev_postcard_banner_btn_bg_play";
inline constexpr std::string_view TextCompleted = "um_ev_postcard_banner_btn_text_completed";
}  // namespace Banner

namespace PromoPopup {
inline constexpr std::string_view GradientTop = "um_ev_postcard_promopopup_gradient_top";
inline constexpr std::string_view GradientBottom = "um_ev_postcard_promopopup_gradient_bottom";
inline constexpr std::string_view ButtonShadow = "um_ev_postcard_promopopup_button_shadow";
}  // namespace PromoPopup

namespace GradualLaunch {
inline constexpr std::string_view LockedWidgetLockerBg = "um_ev_postcard_widget_locked_locker_bg";
inline constexpr std::string_view LockedPopupButtonShadow = "um_ev_postcard_locked_popup_button_shadow";
inline constexpr std::string_view LockedWidgetLockerIcon = "um_ev_postcard_widget_locked_locker_icon";
inline constexpr std::string_view LockedWidgetSliderFill = "um_ev_postcard_widget_locked_slider_fill";
inline constexpr std::string_view LockedWidgetSliderBack = "um_ev_postcard_widget_locked_slider_back";
}  // namespace GradualLaunch

namespace EventScreen {
inline constexpr std::string_view MainButtonText = "um_ev_postcard_screen_button_text";
// Not MainButtonText plus "_disabled", though ActionSheet's pair is formed that way, so this key
// cannot be derived from the enabled one.
inline constexpr std::string_view MainButtonTextDisabled = "um_ev_postcard_main_button_text_disabled";
}  // namespace EventScreen
}  // namespace Themes

namespace Localization {
inline constexpr std::string_view BannerPart = "banner";

namespace Keys {
inline constexpr std::string_view TimerD = "um_postcard_timer_d";
inline constexpr std::string_view TimerH = "um_postcard_timer_h";
inline constexpr std::string_view TimerM = "um_postcard_timer_m";
inline constexpr std::string_view TimerS = "um_postcard_timer_s";
inline constexpr std::string_view CounterMask = "um_postcard_counter_mask";
inline constexpr std::string_view CounterK = "um_postcard_counter_k";
inline constexpr std::string_view CounterM = "um_postcard_counter_m";
// Widget::Title, GradualLaunch::PopupTitle and Promo::Title hold this same key, so rewording its
// text affects them together; a place that should read differently needs a key of its own.
inline constexpr std::string_view EventTitle = "um_postcard_title";
inline constexpr std::string_view PostcardProgress = "um_postcard_progress";

namespace Banner {
inline constexpr std::string_view TextCompleted = "um_postcard_banner_done";
inline constexpr std::string_view TextPlay = "um_postcard_banner_play";
}  // namespace Banner

namespace Widget {
inline constexpr std::string_view Title = "um_postcard_title";
inline constexpr std::string_view Text = "um_postcard_promo_widget_text";
inline constexpr std::string_view ToEvent = "um_postcard_to_event";
inline constexpr std::string_view TitleProgress = "um_postcard_widget_progress_title";
inline constexpr std::string_view LevelsProgress = "um_postcard_widget_progress_text";
}  // namespace Widget

namespace GradualLaunch {
// Fill {0} first and look the result up second: with "level" the key becomes
// "um_postcard_gradual_level_banner_text". BannerMask, PopupMask and WidgetMask have no
// placeholder in the key itself and are looked up as they stand.
inline constexpr std::string_view BannerText = "um_postcard_gradual_{0}_banner_text";
inline constexpr std::string_view BannerMask = "um_postcard_gradual_banner_criterion_mask";
inline constexpr std::string_view PopupTitle = "um_postcard_title";
inline constexpr std::string_view PopupText = "um_postcard_gradual_{0}_popup_text";
inline constexpr std::string_view PopupTextForOnce = "um_postcard_gradual_{0}_popup_text_1lvl";
inline constexpr std::string_view PopupMask = "um_postcard_gradual_popup_criterion_mask";
inline constexpr std::string_view WidgetTitle = "um_postcard_gradual_{0}_widget_text";
inline constexpr std::string_view WidgetMask = "um_postcard_widget_levels_mask";
}  // namespace GradualLaunch

// The popups' text sets.
namespace Tutorial {
inline constexpr std::string_view Title = "um_postcard_tutorial_title";
inline constexpr std::string_view ButtonNext = "um_postcard_tutorial_button_next";
inline constexpr std::string_view ButtonOk = "um_postcard_tutorial_button_ok";
}  // namespace Tutorial

namespace Rewards {
inline constexpr std::string_view Title = "um_postcard_reward_title";
inline constexpr std::string_view ButtonNext = "um_postcard_reward_button_next";
inline constexpr std::string_view ButtonOk = "um_postcard_reward_button_ok";
}  // namespace Rewards

namespace AvatarPromotion {
inline constexpr std::string_view Title = "um_postcard_avatar_promo_title";
inline constexpr std::string_view Text = "um_postcard_avatar_promo_text";
inline constexpr std::string_view ButtonOk = "um_postcard_avatar_promo_button_ok";
}  // namespace AvatarPromotion

namespace AvatarRewards {
inline constexpr std::string_view Title = "um_postcard_avatar_reward_title";
inline constexpr std::string_view Text = "um_postcard_avatar_reward_text";
inline constexpr std::string_view ButtonApply = "um_postcard_avatar_reward_button_apply";
inline constexpr std::string_view ButtonLater = "um_postcard_avatar_reward_button_later";
}  // namespace AvatarRewards

namespace Promo {
inline constexpr std::string_view Title = "um_postcard_title";
inline constexpr std::string_view Text = "um_postcard_promo_popup_text";
inline constexpr std::string_view ButtonPlay = "um_postcard_play_now";
inline constexpr std::string_view ButtonOk = "um_postcard_ok";
}  // namespace Promo

namespace FinishWin {
inline constexpr std::string_view Title = "um_postcard_finish_win_title";
inline constexpr std::string_view Text = "um_postcard_finish_win_text";
inline constexpr std::string_view ButtonOk = "um_postcard_finish_win_button_ok";
}  // namespace FinishWin

namespace FinishLose {
inline constexpr std::string_view Title = "um_postcard_finish_lose_title";
// FinishWin has no counterpart to this key, so code that serves both finish texts has to treat the
// timer as optional.
inline constexpr std::string_view Timer = "um_postcard_finish_lose_timer";
inline constexpr std::string_view Text = "um_postcard_finish_lose_text";
inline constexpr std::string_view ButtonOk = "um_postcard_finish_lose_button_ok";
}  // namespace FinishLose
}  // namespace Keys
}  // namespace Localization

namespace Notifications {
inline constexpr uint8_t StartHourOffset = 1;
inline constexpr uint8_t StartMinuteOffset = 0;
// Compare hour and minute together: 9:05 lies after 8:30 although 5 is less than 30. In minutes of
// the day the bounds are 8 * 60 + 30 = 510 and 20 * 60 + 58 = 1258. Such sums need a wider type
// than these constants, since 1258 stored in a uint8_t becomes 234.
inline constexpr uint8_t StartMinHour = 8;
inline constexpr uint8_t StartMinMinute = 30;
inline constexpr uint8_t StartMaxHour = 20;
inline constexpr uint8_t StartMaxMinute = 58;
// Equal to the standard time of 18:58 but kept apart from it, so either can change without the
// other.
inline constexpr uint8_t LastDayHour = 18;
inline constexpr uint8_t LastDayMinute = 58;
inline constexpr uint8_t StandardHour = 18;
inline constexpr uint8_t StandardMinute = 58;

namespace EventStart {
// Ends in an underscore, unlike the title and body keys, which leaves room for a suffix: with 42
// it would read "postcard_notiffication_start_42". Code that looks a notification up again has to
// put its id together the same way.
inline constexpr std::string_view Id = "postcard_notiffication_start_";
inline constexpr std::string_view TitleKey = "um_postcard_notiffication_start_title";
inline constexpr std::string_view TextKey = "um_postcard_notiffication_start_body";
}  // namespace EventStart

namespace EventDayLast {
inline constexpr std::string_view Id = "postcard_notiffication_1l_";
inline constexpr std::string_view TitleKey = "um_postcard_notiffication_1l_title";
inline constexpr std::string_view TextKey = "um_postcard_notiffication_1l_body";
}  // namespace EventDayLast

namespace EventDay2 {
// The letter comes before the digit here ("d2") but after it in the other numbered sets ("1l",
// "3l", "5l"), so one pattern does not yield the ids of them all.
inline constexpr std::string_view Id = "postcard_notiffication_d2_";
inline constexpr std::string_view TitleKey = "um_postcard_notiffication_d2_title";
inline constexpr std::string_view TextKey = "um_postcard_notiffication_d2_body";
}  // namespace EventDay2

namespace EventLeft3 {
inline constexpr std::string_view Id = "postcard_notiffication_3l_";
inline constexpr std::string_view TitleKey = "um_postcard_notiffication_3l_title";
inline constexpr std::string_view TextKey = "um_postcard_notiffication_3l_body";
}  // namespace EventLeft3

namespace EventLeft5 {
inline constexpr std::string_view Id = "postcard_notiffication_5l_";
inline constexpr std::string_view TitleKey = "um_postcard_notiffication_5l_title";
inline constexpr std::string_view TextKey = "um_postcard_notiffication_5l_body";
}  // namespace EventLeft5
}  // namespace Notifications

namespace DataModel {
// Containers and classes are numbered separately and in different widths, so a number means
// something only together with its kind: PostcardCommonData is container 2 but class 10.
inline constexpr uint16_t PostcardEventBalanceDataContainerId = 1;
inline constexpr uint16_t PostcardCommonDataContainerId = 2;
inline constexpr uint16_t PostcardFinishDataContainerId = 3;
inline constexpr uint16_t PostcardEventDataContainerId = 4;
inline constexpr uint16_t PostcardSyncDataContainerId = 5;

// Give a new class a free number, such as 15 or 23, instead of renumbering: where written data
// carries these ids, a reused number would be read as another class. Streaming a uint8_t with <<
// prints a character, so widen it before logging.
inline constexpr uint8_t PostcardEventBalanceDataClassId = 1;
inline constexpr uint8_t PostcardEventBalanceMetaClassId = 2;
inline constexpr uint8_t PostcardEventBalanceAwardClassId = 3;
inline constexpr uint8_t PostcardEventBalanceRewardClassId = 4;
inline constexpr uint8_t PostcardEventBalanceStageClassId = 5;
inline constexpr uint8_t PostcardEventBalanceLevelClassId = 6;
inline constexpr uint8_t PostcardEventBalanceAvatarClassId = 7;
/// Reserved: no class carries it.
inline constexpr uint8_t PostcardPriceDataClassId = 8;
inline constexpr uint8_t PostcardPaymentDataClassId = 9;
inline constexpr uint8_t PostcardCommonDataClassId = 10;
inline constexpr uint8_t PostcardFinishDataClassId = 11;
inline constexpr uint8_t PostcardEventMetaDataClassId = 12;
inline constexpr uint8_t PostcardEventPackagesDataClassId = 13;
inline constexpr uint8_t PostcardEventMetaBaseClassId = 14;
// The numbers jump from 14 to 20 and later from 22 to 30, so class ids cannot serve as dense array
// indexes.
inline constexpr uint8_t PostcardEventDataClassId = 20;
inline constexpr uint8_t PostcardEventProgressDataClassId = 21;
inline constexpr uint8_t PostcardLevelProgressDataClassId = 22;
inline constexpr uint8_t PostcardSyncDataClassId = 30;
inline constexpr uint8_t PostcardCurrentEventSyncDataClassId = 31;
}  // namespace DataModel

namespace Errors {
inline constexpr std::string_view PackageKey = "package";
}

namespace Analytics::Onboarding {
// Steps run from 1 to 6 and overlap in number with the parts declared among them: 2 is GeScreen as
// a step but WidgetPart as a part, so a bare number does not tell which is meant.
inline constexpr uint8_t BannerWidgetPromoPopup = 1;
inline constexpr uint8_t BannerPart = 1;
inline constexpr uint8_t WidgetPart = 2;
inline constexpr uint8_t PromoPopupPart = 3;
inline constexpr uint8_t GeScreen = 2;
inline constexpr uint8_t Tutorial = 3;
inline constexpr uint8_t GameStart = 4;
inline constexpr uint8_t GameFinish = 5;
inline constexpr uint8_t GeScreenAgain = 6;
// Equals the last step, GeScreenAgain; a step added after it has to raise this too.
inline constexpr uint8_t TotalSteps = 6;
}  // namespace Analytics::Onboarding

namespace Animations {
inline constexpr float AutoTutorialDelay = 0.3f;
inline constexpr float SliderProgressDuration = 0.5f;
// Counted from one common start, the locked state animates from 1.15 to 1.15 + 0.3 = 1.45, which
// is DestroyDelay, and its disabling at 1.4 coincides with ActiveStateDelay. Shift these values
// together, or the handover between the two states drifts apart.
inline constexpr float BannerStateChangeLockedStateDelay = 1.15f;
inline constexpr float BannerStateChangeLockedStateDuration = 0.3f;
inline constexpr float BannerStateChangeLockedStateDisableDelay = 1.4f;
inline constexpr float BannerStateChangeLockedStateDestroyDelay = 1.45f;
// A phase starts where the one before it ends: 1.15 + 0.2 = 1.35, + 0.3 = 1.65, + 0.1 = 1.75, +
// 0.07 = 1.82, and the fifth ends at 1.89. Lengthening one means moving the later delays back by
// as much, or two phases would overlap.
inline constexpr float BannerStateChangeScaleRootPhase1Delay = 1.15f;
inline constexpr float BannerStateChangeScaleRootPhase2Delay = 1.35f;
inline constexpr float BannerStateChangeScaleRootPhase3Delay = 1.65f;
inline constexpr float BannerStateChangeScaleRootPhase4Delay = 1.75f;
inline constexpr float BannerStateChangeScaleRootPhase5Delay = 1.82f;
inline constexpr float BannerStateChangeScaleRootPhase1Duration = 0.2f;
inline constexpr float BannerStateChangeScaleRootPhase2Duration = 0.3f;
inline constexpr float BannerStateChangeScaleRootPhase3Duration = 0.1f;
inline constexpr float BannerStateChangeScaleRootPhase4Duration = 0.07f;
inline constexpr float BannerStateChangeScaleRootPhase5Duration = 0.07f;
inline constexpr float BannerStateChangeActiveStateDelay = 1.4f;
inline constexpr float BannerStateChangeActiveStateDuration = 0.3f;
inline constexpr float WidgetStateChangePromoStateStartShowDelay = 1.05f;
inline constexpr float WidgetStateChangeHideAnimationDuration = 0.3f;
// A scale factor among times, as is RewardedHideCounterScaleMin; all are plain floats, so the
// compiler does not catch a mix-up.
inline constexpr float WidgetStateChangePromoStateStartScale = 0.85f;
// The same five durations as the banner's phases, but without a delay for each: run back to back
// they take 0.2 + 0.3 + 0.1 + 0.07 + 0.07 = 0.74 in total.
inline constexpr float WidgetStateChangeScaleDurationPhase1 = 0.2f;
inline constexpr float WidgetStateChangeScaleDurationPhase2 = 0.3f;
inline constexpr float WidgetStateChangeScaleDurationPhase3 = 0.1f;
inline constexpr float WidgetStateChangeScaleDurationPhase4 = 0.07f;
inline constexpr float WidgetStateChangeScaleDurationPhase5 = 0.07f;
inline constexpr float WidgetStateChangeLockedStateAlphaDelay = 0.8f;
inline constexpr float WidgetStateChangeLayoutDelay = 1.61f;
inline constexpr float WidgetStateChangeLayoutDuration = 0.2f;
inline constexpr float WidgetChangeStateDuration = 0.3f;
inline constexpr float WidgetProgressDuration = 0.5f;
inline constexpr float WidgetBeforeCompletedDelay = 0.7f;
inline constexpr float RewardedScaleDuration = 0.3f;
inline constexpr float RewardedHideCounterScaleMin = 0.6f;
}  // namespace Animations

}  // namespace veltrix::postcard::Constants
