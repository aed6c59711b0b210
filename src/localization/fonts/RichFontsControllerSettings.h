#pragma once

#include <algorithm>
#include <functional>

#include "localization/files/LocalizationLanguage.h"
#include "localization/fonts/RichFontFile.h"

namespace veltrix::localization {

/// Where the fonts of some languages come from.
struct RichFontFileMeta {
    CodeList languages;
    /// Loads the built-in file.
    std::function<RichFontFilePtr()> fontFileReference;
    /// Off, the file is downloaded from `kgasLink`, and the built-in one serves until then.
    bool isDynamic = true;
    std::string kgasLink;

    bool Serves(const std::string& code) const { return std::ranges::count(languages, code) > 0; }
};

struct RichFontsControllerSettings {
    std::vector<RichFontFileMeta> fonts;
};

}  // namespace veltrix::localization
