/*
 * Rebuilds the number symbols from the separators of the provider's current language.
 */
#include "localization/culture/CultureNumberFormatter.h"

#include "localization/files/ILocalizationFileProvider.h"

namespace veltrix::localization {

void CultureNumberFormatter::ConfigureCultureInfo() {
    // Starting from the defaults keeps a former language's separator from surviving when the new
    // one has none.
    _actualCultureInfo = {};
    const std::string group = _provider->GetSeparator(SeparatorType::NumberGroupSeparator);
    const std::string decimal = _provider->GetSeparator(SeparatorType::NumberDecimalSeparator);
    if (!group.empty()) _actualCultureInfo.group = group;
    if (!decimal.empty()) _actualCultureInfo.decimal = decimal;
}

}  // namespace veltrix::localization
