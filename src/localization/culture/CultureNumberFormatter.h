#pragma once

#include "engine/base/Format.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

class ILocalizationFileProvider;

/// Writes numbers by English rules with the current language's separators. Digits are always Western.
class CultureNumberFormatter {
public:
    explicit CultureNumberFormatter(const ILocalizationFileProvider& provider) : _provider(&provider) {}

    /// Follows the provider's current language.
    void ConfigureCultureInfo();

    std::string FormatNumber(const FormatArg& number, std::string_view pattern = "N0") const {
        return FormatValue(number, pattern, _actualCultureInfo);
    }
    const NumberSymbols& Symbols() const { return _actualCultureInfo; }

private:
    const ILocalizationFileProvider* _provider;
    NumberSymbols _actualCultureInfo;
};

}  // namespace veltrix::localization
