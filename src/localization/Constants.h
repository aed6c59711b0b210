#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::localization::constants {

inline constexpr std::string_view kModuleName = "localization";
inline constexpr std::string_view kVersion = "2.6.5";
inline constexpr std::string_view kLogTag = "[Localization]";

inline constexpr uint16_t kLocalizationDataContainerId = 1;
inline constexpr uint8_t kLocalizationDataClassId = 1;
inline constexpr uint8_t kLocalizationItemClassId = 2;

/// Where the build puts the language files, among the built-in assets.
inline constexpr std::string_view kBinaryFolder = "strings/Binary";
inline constexpr std::string_view kBinaryExtension = ".bytes";

}  // namespace veltrix::localization::constants
