#pragma once

#include <memory>

#include "localization/files/LocalizationFiles.h"
#include "localization/fonts/RichFontsControllerSettings.h"

namespace veltrix::localization {

/// Refuses a language that has no font.
class LocalizationSettingsChecker {
public:
    LocalizationSettingsChecker(std::shared_ptr<LocalizationRichFiles> localizationRichFiles,
                                RichFontsControllerSettings fontsControllerSettings)
        : _localizationRichFiles(std::move(localizationRichFiles)),
          _fontsControllerSettings(std::move(fontsControllerSettings)) {}

    /// Every refusal is reported.
    bool HasFontForCode(const std::string& code) const;
    /// The main file set that the checked languages come from.
    const std::shared_ptr<LocalizationRichFiles>& LocalizationFiles() const { return _localizationRichFiles; }

private:
    std::shared_ptr<LocalizationRichFiles> _localizationRichFiles;
    RichFontsControllerSettings _fontsControllerSettings;
};

}  // namespace veltrix::localization
