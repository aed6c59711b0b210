#pragma once

#include "localization/files/LocalizationFiles.h"
#include "localization/files/LocalizationTextFileProvider.h"

namespace veltrix::screens {

/// Reads the language files of a downloaded bundle, which its first settings of the type "RateUsLocalizationConfig"
/// list (see assets/bundles/rate_us_loc). Null when the bundle, the settings or a listed file is missing or broken.
localization::LocalizationFilesPtr ReadRateUsLanguageFiles(ByteView bundleBytes);

/// The downloaded files, which number their texts by the first culture that names the language and has separators.
class RateUsLocalizationTextFileProvider final : public localization::LocalizationTextFileProvider {
public:
    RateUsLocalizationTextFileProvider(Ref<localization::ILanguageDetector> languageDetector,
                                       localization::LocalizationFilesPtr files,
                                       localization::CultureInfoConfig cultures)
        : LocalizationTextFileProvider(languageDetector, std::move(files), cultures), _cultures(std::move(cultures)) {}

    std::string GetSeparator(localization::SeparatorType separator) const override;

private:
    localization::CultureInfoConfig _cultures;
};

}  // namespace veltrix::screens
