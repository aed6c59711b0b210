/*
 * Gathers the map module's identifiers, file names, text keys, log tags and data ids as
 * compile-time constants, grouped by namespace. There is no logic here: each constant is inline,
 * so the header can be included in many sources and still define one object. The compiler does not
 * check the values against each other, so keeping ids distinct and the key list complete falls to
 * whoever edits them.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// The map module's fixed values.
namespace veltrix::map::Constants {

namespace Common {
// The same width as the eventType parameters of SubControllerUi and TimerFormatter, so it passes
// to them without conversion.
inline constexpr uint32_t EventTypeId = 108;
inline constexpr std::string_view EventTypeName = "map";
// Versions are text, and plain string comparison misorders them: "1.10.0" sorts before "1.6.0"
// because '1' is less than '6'. An ordering has to compare the parts as numbers.
inline constexpr std::string_view Version = "1.6.0";
/// What an empty stored version counts as.
inline constexpr std::string_view Version_1_0_0 = "1.0.0";
/// Seconds after the finish: two days.
inline constexpr uint32_t TerminationAfter = 172800;
// Equal to EventTypeName in value but independent of it: changing one leaves the other as it was.
inline constexpr std::string_view Deeplink = "map";
}  // namespace Common

namespace Config {
inline constexpr std::string_view EnableKey = "events_map_simple_enabled";
// Equals EnabledValue, while DisableDefaultValue does not, so the two defaults fall on opposite
// sides of an equality test against EnabledValue: 1 == 1 holds, 0 == 1 fails.
inline constexpr int32_t EnableDefaultValue = 1;
inline constexpr int32_t DisableDefaultValue = 0;
inline constexpr int32_t EnabledValue = 1;
}  // namespace Config

namespace Path {
// The dots belong to a single directory name. None of the names in this group starts or ends with
// a separator, so code that joins them has to add it.
inline constexpr std::string_view ModuleDirectory = "com.tolvane.events.map-simple";
inline constexpr std::string_view CommonDataPath = "common_data";
inline constexpr std::string_view FinishDataPath = "finish_data";
inline constexpr std::string_view ProgressDirectory = "progresses";
inline constexpr std::string_view DefaultBalancePath = "map_simple_balance";
// Not a usable path until {0} is replaced: filling in 3 gives "map_simple_balance_3".
// DefaultBalancePath is the same stem without the last underscore and number.
inline constexpr std::string_view BalancePathMask = "map_simple_balance_{0}";
}  // namespace Path

namespace BundlePath {
// These names include their ".asset" extension, unlike the ones in Path, so adding one again would
// give a different name.
inline constexpr std::string_view BannerData = "MapSimpleEventBannerData.asset";
inline constexpr std::string_view BundleData = "MapSimpleEventBundleData.asset";
inline constexpr std::string_view LocalizationData = "MapSimpleLocalizationFiles_Full.asset";
}  // namespace BundlePath

namespace Balance {
// As uint8_t it holds 0 to 255. Standard streams print that type as a character, so convert it to
// a wider integer before writing it out as a number.
inline constexpr uint8_t DefaultSegment = 0;
}  // namespace Balance

namespace Errors {
inline constexpr std::string_view PackageKey = "package";
}  // namespace Errors

namespace Themes {
/// The banner's own themes, apart from the Resources package's.
inline constexpr uint32_t BannerPart = 0;
}  // namespace Themes

namespace Localization {
/// The banner's texts, apart from the Localization package's main part.
inline constexpr std::string_view BannerPart = "banner";

/// Every text of the map; an event's packages bring them all, and none falls back to the game's texts.
namespace Keys {
// A new key must be added to All below as well. The array takes its size from its entries, so a
// forgotten key still compiles and is merely absent from whatever walks the list. The constant's
// name can change freely; its text is what a lookup uses.
inline constexpr std::string_view Title = "um_map_simple_title";
inline constexpr std::string_view PromoWidgetText = "um_map_simple_promo_widget_text";
inline constexpr std::string_view ToEvent = "um_map_simple_to_event";
inline constexpr std::string_view TutorialTitle = "um_map_simple_tutorial_title";
inline constexpr std::string_view TutorialButtonNext = "um_map_simple_tutorial_button_next";
inline constexpr std::string_view TutorialButtonOk = "um_map_simple_tutorial_button_ok";
inline constexpr std::string_view RewardsTitle = "um_map_simple_rewards_title";
inline constexpr std::string_view RewardsButtonNext = "um_map_simple_rewards_button_next";
inline constexpr std::string_view RewardsButtonOk = "um_map_simple_rewards_button_ok";
// The two outcomes do not have matching sets: winning has a title, text and button, while losing
// has a timer key besides.
inline constexpr std::string_view FinishWinTitle = "um_map_simple_finish_win_title";
inline constexpr std::string_view FinishWinText = "um_map_simple_finish_win_text";
inline constexpr std::string_view FinishWinButtonOk = "um_map_simple_finish_win_button_ok";
inline constexpr std::string_view FinishLoseTitle = "um_map_simple_finish_lose_title";
inline constexpr std::string_view FinishLoseTimer = "um_map_simple_finish_lose_timer";
inline constexpr std::string_view FinishLoseText = "um_map_simple_finish_lose_text";
inline constexpr std::string_view FinishLoseButtonOk = "um_map_simple_finish_lose_button_ok";
inline constexpr std::string_view CounterMask = "um_map_simple_counter_mask";
inline constexpr std::string_view CounterK = "um_map_simple_counter_k";
inline constexpr std::string_view CounterM = "um_map_simple_counter_m";
// TimerFormatter::Initialize takes its keys as std::string in the order day, hour, minute, second.
// A string_view does not convert to that implicitly, so each key needs an explicit std::string
// there. Swapped keys would still compile, as all four parameters share one type.
inline constexpr std::string_view TimerD = "um_map_simple_timer_d";
inline constexpr std::string_view TimerH = "um_map_simple_timer_h";
inline constexpr std::string_view TimerM = "um_map_simple_timer_m";
inline constexpr std::string_view TimerS = "um_map_simple_timer_s";
inline constexpr std::string_view BannerPlay = "um_map_simple_banner_play";
inline constexpr std::string_view BannerDone = "um_map_simple_banner_done";
// "notiffication" is the keys' own spelling.
inline constexpr std::string_view NotificationStartTitle = "um_map_simple_notiffication_start_title";
inline constexpr std::string_view NotificationStartBody = "um_map_simple_notiffication_start_body";
// The key texts follow no single pattern: "1dayleft" is singular, "3daysleft" plural, and "day_2"
// has an underscore. Take the constants as they are instead of building a key from a number.
inline constexpr std::string_view Notification1DayLeftTitle = "um_map_simple_notiffication_1dayleft_title";
inline constexpr std::string_view Notification1DayLeftBody = "um_map_simple_notiffication_1dayleft_body";
inline constexpr std::string_view NotificationDay2Title = "um_map_simple_notiffication_day_2_title";
inline constexpr std::string_view NotificationDay2Body = "um_map_simple_notiffication_day_2_body";
inline constexpr std::string_view Notification3DaysLeftTitle = "um_map_simple_notiffication_3daysleft_title";
inline constexpr std::string_view Notification3DaysLeftBody = "um_map_simple_notiffication_3daysleft_body";
inline constexpr std::string_view Notification5DaysLeftTitle = "um_map_simple_notiffication_5daysleft_title";
// Closes the last of five title and body pairs; each half is a separate key and has its own entry
// in All.
inline constexpr std::string_view Notification5DaysLeftBody = "um_map_simple_notiffication_5daysleft_body";

/// All of them, for the content's checks.
inline constexpr std::string_view All[] = {Title,
                                           PromoWidgetText,
                                           ToEvent,
                                           TutorialTitle,
                                           TutorialButtonNext,
                                           TutorialButtonOk,
                                           RewardsTitle,
                                           RewardsButtonNext,
                                           RewardsButtonOk,
                                           FinishWinTitle,
                                           FinishWinText,
                                           FinishWinButtonOk,
                                           FinishLoseTitle,
                                           FinishLoseTimer,
                                           FinishLoseText,
                                           FinishLoseButtonOk,
                                           CounterMask,
                                           CounterK,
                                           CounterM,
                                           TimerD,
                                           TimerH,
                                           TimerM,
                                           TimerS,
                                           BannerPlay,
                                           BannerDone,
                                           NotificationStartTitle,
                                           NotificationStartBody,
                                           Notification1DayLeftTitle,
                                           Notification1DayLeftBody,
                                           NotificationDay2Title,
                                           NotificationDay2Body,
                                           Notification3DaysLeftTitle,
                                           Notification3DaysLeftBody,
                                           Notification5DaysLeftTitle,
                                           Notification5DaysLeftBody};
}  // namespace Keys
}  // namespace Localization

namespace Log {
// VerboseTag begins with this exact text, so a log filter on Tag finds the verbose lines too.
// Neither tag ends in a space, so the writer adds the gap before the message.
inline constexpr std::string_view Tag = "[events.map-simple]";
inline constexpr std::string_view VerboseTag = "[events.map-simple] [VERBOSE]";
}  // namespace Log

namespace DataModel {
// Container ids and class ids are separate series of different widths, and their values overlap: 1
// is both a container and a class here. An id means something only together with its series.
inline constexpr uint16_t MapSimpleEventBalanceDataContainerId = 1;
inline constexpr uint16_t MapSimpleCommonDataContainerId = 2;
inline constexpr uint16_t MapSimpleFinishDataContainerId = 3;
inline constexpr uint16_t MapSimpleEventDataContainerId = 4;
inline constexpr uint16_t MapSimpleSyncDataContainerId = 5;

// Class ids must stay distinct among themselves, and two constants with one value would compile
// without complaint. Those in use are 1 to 6, 10 to 13, 20, 21, 30 and 31; uint8_t allows no more
// than 255.
inline constexpr uint8_t MapSimpleEventBalanceDataClassId = 1;
inline constexpr uint8_t MapSimpleEventBalanceMetaClassId = 2;
inline constexpr uint8_t MapSimpleEventBalanceAwardClassId = 3;
inline constexpr uint8_t MapSimpleEventBalanceRewardClassId = 4;
inline constexpr uint8_t MapSimpleEventBalanceStageClassId = 5;
inline constexpr uint8_t MapSimpleEventBalanceLevelClassId = 6;
// Numbering jumps from 6 to 10, so 7 to 9 are unused in this list. The later jumps leave 14 to 19
// and 22 to 29 unused likewise.
inline constexpr uint8_t MapSimpleCommonDataClassId = 10;
inline constexpr uint8_t MapSimpleFinishDataClassId = 11;
inline constexpr uint8_t MapSimpleEventMetaDataClassId = 12;
inline constexpr uint8_t MapSimpleEventPackagesDataClassId = 13;
inline constexpr uint8_t MapSimpleEventDataClassId = 20;
inline constexpr uint8_t MapSimpleEventProgressDataClassId = 21;
inline constexpr uint8_t MapSimpleSyncDataClassId = 30;
// MapSimpleEventMetaData::FillSyncData fills the record of this name from an event's metadata. It
// leaves out the packages data and the marked finish date.
inline constexpr uint8_t MapSimpleCurrentEventSyncDataClassId = 31;
}  // namespace DataModel

}  // namespace veltrix::map::Constants
