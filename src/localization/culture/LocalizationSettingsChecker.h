#pragma once

#include "localization/fonts/RichFontsControllerSettings.h"

namespace veltrix::localization {

/// Refuses a language that has no font.
class LocalizationSettingsChecker {
public:
    explicit LocalizationSettingsChecker(RichFontsControllerSettings fontsControllerSettings)
        : _fontsControllerSettings(std::move(fontsControllerSettings)) {}

    /// Every refusal is reported.
    bool HasFontForCode(const std::string& code) const;

private:
    RichFontsControllerSettings _fontsControllerSettings;
};

}  // namespace veltrix::localization
