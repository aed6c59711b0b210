/*
 * Compares language codes with those of a file, either whole or by their start.
 */
#include "localization/files/ILocalizationFile.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace veltrix::localization {

namespace {

// Only the listed codes are trimmed; the code sought must come without spaces.
bool ContainsTrimmed(const CodeList& codes, std::string_view code) {
    return std::ranges::any_of(codes, [&](const std::string& each) { return Trim(each) == code; });
}

}  // namespace

bool EqualsCode(const ILocalizationFile& file, std::string_view code) {
    return ContainsTrimmed(file.LanguageCodes(), code);
}

bool EqualsCode(std::string_view fileCode, std::string_view targetCode) {
    // Only the list is lowered, so the target must be in lower case: "EN, fr" matches "en" but not
    // "EN".
    return ContainsTrimmed(Split(ToLower(fileCode), ','), targetCode);
}

bool EqualsStartOfCode(const ILocalizationFile& file, std::string_view code) {
    return std::ranges::any_of(Split(ToLower(file.LanguageCode()), ','),
                               [&](const std::string& each) { return Trim(each).starts_with(code); });
}

}  // namespace veltrix::localization
