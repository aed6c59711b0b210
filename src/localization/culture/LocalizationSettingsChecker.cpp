/*
 * Searches the font settings for one that serves a language code, and reports when there is none.
 */
#include "localization/culture/LocalizationSettingsChecker.h"

#include "localization/LocalizationAnalytics.h"

namespace veltrix::localization {

bool LocalizationSettingsChecker::HasFontForCode(const std::string& code) const {
    for (const RichFontFileMeta& meta : _fontsControllerSettings.fonts) {
        if (meta.Serves(code)) return true;
    }
    // Reached with an empty font list too. Nothing remembers earlier refusals, so asking again
    // reports again.
    LocalizationAnalytics::Ghe("RichFontsControllerSettings", HandledExceptionReason::invalid_value,
                               "LocalizationSettingsChecker",
                               "HasFontForCode " + code + " - false. Need to fix settings");
    return false;
}

}  // namespace veltrix::localization
