/*
 * Shared constants of the daily challenge, grouped by use: screen timings and limits, package
 * identity and file names, reminder hours, and text keys. The second namespace, editor_constants,
 * repeats some of the same texts for the content tools as literals of its own, so the two sets
 * agree only as long as both are edited together. Being inline constexpr, each constant is one
 * object across the program, and the string views point at literals that live as long as the
 * program does.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The daily challenge's fixed values: timings, identity, files, reminders and text keys.
namespace veltrix::daily_challenge::constants {

/// A day is completed when |1 − progress| < kEpsilon.
inline constexpr float kEpsilon = 0.000001f;

inline constexpr int kPlaceholderAnimationIterationCount = 5;
inline constexpr float kPlaceholderToCupTransitionDuration = 0.3f;
inline constexpr float kPlaceholderShowDuration = 0.3f;
inline constexpr float kToastRequestWithoutInternetShowDelay = 0.3f;
inline constexpr float kPlaceholderMoveDuration = 1.2f;
inline constexpr float kPlaceholderMoveDistance = 375;
inline constexpr float kToastShowingDuration = 5;
inline constexpr float kToastTopOffset = -10;
// Below 1, as are the banner limits that follow, so a bar held to this maximum stops short of its
// full length even when the progress is 1.
inline constexpr float kProgressBarMaxProgressValue = 0.975f;
inline constexpr float kBannerProgressBarMaxProgressValue = 0.95f;
inline constexpr float kBannerContentProgressBarMinProgressValue = 0.95f;
inline constexpr float kBannerContentProgressBarMaxProgressValue = 0.95f;
inline constexpr float kShortDaysAspectLimit = 1.8f;
inline constexpr float kWinScreenTabletWidgetWidth = 375;

// Sent with the analytics, as "module_ver" on the module's own events and as "version" on handled
// exceptions. The copy in editor_constants is a separate literal, so a version change has to touch
// both.
inline constexpr std::string_view kPackageVersion = "3.6.0";
inline constexpr std::string_view kPackageId = "com.tolvane.dailychallenge";
// Goes out as the "module" parameter of handled exceptions, so changing it also changes how those
// events are grouped.
inline constexpr std::string_view kPackageName = "dailychallenge";
// This and the next two name stored records. Records already on a device keep the name they were
// written under, so a rename needs a migration to carry them over.
inline constexpr std::string_view kModuleDataFile = "ModuleData";
inline constexpr std::string_view kCacheManagerDataFile = "CacheManagerData";
inline constexpr std::string_view kResourcesManagerDataFile = "ResourcesManagerData";
inline constexpr std::string_view kStreamingPacksFolder = "Tolvane";
/// The preference key that marks the cups moved from the old packs to bundles.
inline constexpr std::string_view kFromKvrToAssetBundlesCupsMigration =
    "DailyChallengeResourceManager.FromKvrToAssetBundlesCupsMigration";

inline constexpr int kNotificationsCount = 7;
// The preferred time below, 18:58, lies inside the window of hours from 10 to 22. Keep it inside
// when moving either bound.
inline constexpr int kNotificationsMinHour = 10;
inline constexpr int kNotificationsMaxHour = 22;
inline constexpr int kNotificationsPreferredHours = 18;
inline constexpr int kNotificationsPreferredMinutes = 58;
/// Followed by the month of the reminder's day, 1 to 12.
inline constexpr std::string_view kNotificationLargeIconName = "dcnot";

// Text keys. The screens fill {0} of the month keys with the month number in two digits.
inline constexpr std::string_view kBannerPlay = "dc_banner_play";
inline constexpr std::string_view kBannerContinue = "dc_banner_continue";
inline constexpr std::string_view kBannerCompleted = "dc_banner_completed";
// With the two-digit fill, March turns this into "month_03_day", so the text tables need the
// leading zero in their keys. The three month keys differ only in their ending, one for each kind
// of sentence or heading.
inline constexpr std::string_view kMonthForBannerAndWinScreen = "month_{0}_day";
inline constexpr std::string_view kMonthForCalendar = "month_{0}_year";
inline constexpr std::string_view kMonthForCupScreen = "month_{0}_year_in_sentence";
inline constexpr std::string_view kDayShort = "dc_short_";
inline constexpr std::string_view kWinDescription = "dc_complete_no_reward";
inline constexpr std::string_view kCupDescription = "dc_complete_reward";
inline constexpr std::string_view kNotificationTitle = "dc_notification_title";
inline constexpr std::string_view kNotificationBody = "dc_notification_body";
inline constexpr std::string_view kNoInternetPopupTitle = "dc_no_internet_popup_title";
inline constexpr std::string_view kNoInternetPopupText = "dc_no_internet_popup_text";
// The two date popup keys and kSmthWrongPopupButton start with "um_" rather than "dc_", so a
// search of the text tables by the "dc_" prefix does not find them.
inline constexpr std::string_view kDatePopupTitle = "um_date_and_time_popup_title";
inline constexpr std::string_view kDatePopupText = "um_date_and_time_popup_text";
inline constexpr std::string_view kSmthWrongPopupTitle = "dc_smth_wrong_popup_title";
inline constexpr std::string_view kSmthWrongPopupText = "dc_smth_wrong_popup_text";
inline constexpr std::string_view kSmthWrongPopupButton = "um_smth_wrong_popup_button";
inline constexpr std::string_view kPopupButtonOk = "dc_tutorial_ok";
inline constexpr std::string_view kLoseScreenProgressTitle = "dc_losescreen_title";
inline constexpr std::string_view kToastTitleError = "dc_toast_title";
inline constexpr std::string_view kToastTitleOffline = "dc_toast_offline_title";
// Descriptions come in an error and an offline form, matching the two values of
// DailyChallengeToastType, and the cup screen has its own pair below. The titles have no cup
// screen form.
inline constexpr std::string_view kToastDescriptionError = "dc_toast_description";
inline constexpr std::string_view kToastDescriptionOffline = "dc_toast_offline_description";
inline constexpr std::string_view kToastCupScreenDescriptionError = "dc_win_toast_description";
inline constexpr std::string_view kToastCupScreenDescriptionOffline = "dc_win_toast_offline_description";

}  // namespace veltrix::daily_challenge::constants

/// The values the content tools use to pack and request the months; the back end's client takes its path from here.
namespace veltrix::daily_challenge::editor_constants {

// Relative, with no slash at either end: whatever joins it to a host has to supply the separator.
inline constexpr std::string_view kGetContentRequest = "api/v1/dc-content";
inline constexpr std::string_view kPackageVersion = "3.6.0";
// The same text as constants::kPackageId, held as an independent literal.
inline constexpr std::string_view kStreamingAssetsFolderName = "com.tolvane.dailychallenge";
inline constexpr std::string_view kTolvaneRootFolder = "Tolvane";
inline constexpr std::string_view kDailyChallengeSettingsName = "DailyChallengeSettings";
inline constexpr std::string_view kStreamingPacksFolder = "Tolvane";

}  // namespace veltrix::daily_challenge::editor_constants
