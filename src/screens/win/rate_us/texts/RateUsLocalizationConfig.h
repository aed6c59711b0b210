#pragma once

#include "localization/files/LocalizationFiles.h"

namespace veltrix::screens {

/// Reads the language files of a downloaded bundle, which its first settings of the type "RateUsLocalizationConfig"
/// list (see assets/bundles/rate_us_loc). Null when the bundle, the settings or a listed file is missing or broken.
localization::LocalizationFilesPtr ReadRateUsLanguageFiles(ByteView bundleBytes);

}  // namespace veltrix::screens
