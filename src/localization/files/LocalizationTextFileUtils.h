#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Namespace.h"
#include "localization/files/LocalizationData.h"

namespace veltrix::localization {

/// Parses language files, whole or not at all. A failure gives nothing and says why in `error`.
struct LocalizationTextFileUtils {
    /// The text form: {"LocalizationList": [{"Key": "...", "Value": "..."}]}.
    static std::optional<LocalizationData> TryParse(std::string_view text, bool isArabic, bool isDefault,
                                                    std::string& error);
    /// The binary form.
    static std::optional<LocalizationData> TryParse(ByteView bytes, bool isArabic, bool isDefault, std::string& error);
};

}  // namespace veltrix::localization
