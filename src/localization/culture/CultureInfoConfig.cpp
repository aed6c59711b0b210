/*
 * Looks up a language's separator by walking the culture rows in order.
 */
#include "localization/culture/CultureInfoConfig.h"

#include <algorithm>

namespace veltrix::localization {

std::string CultureInfoConfig::SeparatorOf(const std::string& code, SeparatorType type) const {
    for (const CultureInfoData& culture : culturesInfo) {
        // A listed code without this separator does not end the search: a later row may still
        // supply it.
        if (std::ranges::count(culture.languageCodes, code) == 0) continue;
        const auto found = std::ranges::find(culture.separators, type, &SeparatorInfo::type);
        if (found != culture.separators.end()) return found->separator;
    }
    return {};
}

}  // namespace veltrix::localization
