#pragma once

#include <cstdint>
#include <string_view>

/// The map module's fixed values.
namespace veltrix::map::Constants {

namespace Common {
inline constexpr uint32_t EventTypeId = 108;
inline constexpr std::string_view EventTypeName = "map";
inline constexpr std::string_view Version = "1.6.0";
/// What an empty stored version counts as.
inline constexpr std::string_view Version_1_0_0 = "1.0.0";
/// Seconds after the finish: two days.
inline constexpr uint32_t TerminationAfter = 172800;
inline constexpr std::string_view Deeplink = "map";
}  // namespace Common

namespace Config {
inline constexpr std::string_view EnableKey = "events_map_simple_enabled";
inline constexpr int32_t EnableDefaultValue = 1;
inline constexpr int32_t DisableDefaultValue = 0;
inline constexpr int32_t EnabledValue = 1;
}  // namespace Config

namespace Path {
inline constexpr std::string_view ModuleDirectory = "com.tolvane.events.map-simple";
inline constexpr std::string_view CommonDataPath = "common_data";
inline constexpr std::string_view FinishDataPath = "finish_data";
inline constexpr std::string_view ProgressDirectory = "progresses";
inline constexpr std::string_view DefaultBalancePath = "map_simple_balance";
inline constexpr std::string_view BalancePathMask = "map_simple_balance_{0}";
}  // namespace Path

namespace BundlePath {
inline constexpr std::string_view BannerData = "MapSimpleEventBannerData.asset";
inline constexpr std::string_view BundleData = "MapSimpleEventBundleData.asset";
inline constexpr std::string_view LocalizationData = "MapSimpleLocalizationFiles_Full.asset";
}  // namespace BundlePath

namespace Balance {
inline constexpr uint8_t DefaultSegment = 0;
}  // namespace Balance

namespace Errors {
inline constexpr std::string_view PackageKey = "package";
}  // namespace Errors

namespace Log {
inline constexpr std::string_view Tag = "[events.map-simple]";
inline constexpr std::string_view VerboseTag = "[events.map-simple] [VERBOSE]";
}  // namespace Log

namespace DataModel {
inline constexpr uint16_t MapSimpleEventBalanceDataContainerId = 1;
inline constexpr uint16_t MapSimpleCommonDataContainerId = 2;
inline constexpr uint16_t MapSimpleFinishDataContainerId = 3;
inline constexpr uint16_t MapSimpleEventDataContainerId = 4;
inline constexpr uint16_t MapSimpleSyncDataContainerId = 5;

inline constexpr uint8_t MapSimpleEventBalanceDataClassId = 1;
inline constexpr uint8_t MapSimpleEventBalanceMetaClassId = 2;
inline constexpr uint8_t MapSimpleEventBalanceAwardClassId = 3;
inline constexpr uint8_t MapSimpleEventBalanceRewardClassId = 4;
inline constexpr uint8_t MapSimpleEventBalanceStageClassId = 5;
inline constexpr uint8_t MapSimpleEventBalanceLevelClassId = 6;
inline constexpr uint8_t MapSimpleCommonDataClassId = 10;
inline constexpr uint8_t MapSimpleFinishDataClassId = 11;
inline constexpr uint8_t MapSimpleEventMetaDataClassId = 12;
inline constexpr uint8_t MapSimpleEventPackagesDataClassId = 13;
inline constexpr uint8_t MapSimpleEventDataClassId = 20;
inline constexpr uint8_t MapSimpleEventProgressDataClassId = 21;
inline constexpr uint8_t MapSimpleSyncDataClassId = 30;
inline constexpr uint8_t MapSimpleCurrentEventSyncDataClassId = 31;
}  // namespace DataModel

}  // namespace veltrix::map::Constants
