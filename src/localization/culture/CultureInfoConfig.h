#pragma once

#include <optional>
#include <string>
#include <vector>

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

    /// The codes joined with ",", built on first use and kept: the list is not expected to change once read.
    const std::string& languageCode() const {
        if (!_codesString) {
            std::string joined;
            for (size_t i = 0; i < languageCodes.size(); ++i) joined += (i == 0 ? "" : ",") + languageCodes[i];
            _codesString = std::move(joined);
        }
        return *_codesString;
    }

    /// Public only so that the record stays one to write as a braced list.
    mutable std::optional<std::string> _codesString = std::nullopt;
};

/// How each language writes numbers.
struct CultureInfoConfig {
    std::vector<CultureInfoData> culturesInfo;

    /// From the first row that lists the code and has such a separator; otherwise empty.
    std::string SeparatorOf(const std::string& code, SeparatorType type) const;
};

}  // namespace veltrix::localization
