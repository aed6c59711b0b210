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

/// How language files and fonts are laid out when they are produced; the game itself reads none of these.
namespace editor {
inline constexpr std::string_view kTextExtension = ".json";
/// A language's character set, the characters that its font must hold.
inline constexpr std::string_view kCharsetFolder = "Set";
inline constexpr std::string_view kCharsetExtension = ".txt";
/// Stands for an empty code.
inline constexpr std::string_view kNoCode = "NONE";
inline constexpr int kFontSamplingPointSize = 40;
inline constexpr float kFontSizeFactor = 1.4f;
inline constexpr int kFontPadding = 2;
}  // namespace editor

}  // namespace veltrix::localization::constants
