#pragma once

#include <array>

#include "localization/files/LocalizationFiles.h"

namespace veltrix::localization {

/// Matches a device language to a language file.
struct LocalizationFileSelector {
    /// From the best match to the worst: exact; code and script; code and country; a file of the bare code; the code.
    using Slots = std::array<LocalizationFilePtr, 5>;

    /// Within a slot the last file wins.
    static Slots SelectPreferredFiles(const LocalizationLanguage& deviceLanguage,
                                      const ILocalizationFiles& localizationFiles);
    static LocalizationFilePtr SelectPreferredFile(const LocalizationLanguage& deviceLanguage,
                                                   const ILocalizationFiles& localizationFiles);
};

}  // namespace veltrix::localization
