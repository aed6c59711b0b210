#pragma once

#include "localization/files/LocalizationLanguage.h"

namespace veltrix::localization {

enum class SeparatorType { NumberGroupSeparator = 0, NumberDecimalSeparator = 1 };

struct SeparatorInfo {
    SeparatorType type = SeparatorType::NumberGroupSeparator;
    std::string separator;
};

struct CultureInfoData {
    CodeList languageCodes;
    std::vector<SeparatorInfo> separators;
};

/// How each language writes numbers.
struct CultureInfoConfig {
    std::vector<CultureInfoData> culturesInfo;

    /// From the first row that lists the code and has such a separator; otherwise empty.
    std::string SeparatorOf(const std::string& code, SeparatorType type) const;
};

}  // namespace veltrix::localization
