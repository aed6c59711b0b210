#pragma once

#include "localization/fonts/RichFontsControllerSettings.h"

namespace veltrix::screens {

/// The asset-service id of the fonts for some languages.
struct RateUsRichFontFileMeta {
    localization::CodeList languages;
    std::string kgasLink;
};

/// The fonts of the rate-us texts. All are downloaded; none is built in.
struct RateUsFontsSettings {
    /// Marks the ids of bundles in the present format.
    static constexpr char kLinkPrefix[] = "u6_";

    /// Each read prefixes a copy, so the ids get the prefix exactly once however often they are asked for; no flag
    /// marks the stored ones as changed. Fonts are never taken from local bundles.
    localization::RichFontsControllerSettings Fonts() const {
        localization::RichFontsControllerSettings settings;
        for (const RateUsRichFontFileMeta& font : fonts) {
            settings.fonts.push_back(
                {.languages = font.languages, .isDynamic = false, .kgasLink = kLinkPrefix + font.kgasLink});
        }
        return settings;
    }

    std::vector<RateUsRichFontFileMeta> fonts = {
        {{"en", "de", "es", "fr", "it", "pt", "ru"}, "rate_us_fonts_latin"},
        {{"ar"}, "rate_us_fonts_arabic"},
    };
};

}  // namespace veltrix::screens
