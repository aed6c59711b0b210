#pragma once

#include "localization/culture/CultureInfoConfig.h"
#include "localization/files/LocalizationFiles.h"
#include "localization/fonts/RichFontsControllerSettings.h"

// The shipped settings that the module's context is built from.
namespace veltrix::localization {

/// The asset-service id of the downloadable Arabic fonts.
inline constexpr std::string_view kArabicFontsLink = "fonts_arabic";

std::shared_ptr<LocalizationRichFiles> BuiltInLanguageFiles();
CultureInfoConfig BuiltInCultures();
RichFontsControllerSettings BuiltInFontSettings();
DynamicMaterials BuiltInDynamicMaterials();

}  // namespace veltrix::localization
