#pragma once

#include <array>
#include <map>

#include "engine/base/Bytes.h"
#include "engine/base/Namespace.h"

namespace veltrix::localization {

struct ShippedLanguage {
    std::string_view code;
    bool isDefault = false;
    bool isArabic = false;
};

/// In the order of a string table's columns.
inline constexpr std::array<ShippedLanguage, 6> kShippedLanguages = {
    {{.code = "en", .isDefault = true}, {"de"}, {"es"}, {"fr"}, {"ru"}, {.code = "ar", .isArabic = true}}};

/// Strings as they are written: each key with its text in every shipped language.
///
///     {"common_yes": ["Yes", "Ja", "Sí", "Oui", "Да", "نعم"], "common_fraction": "{0}/{1}"}
struct StringTable {
    using Row = std::array<std::string, kShippedLanguages.size()>;

    std::map<std::string, Row> rows;

    /// Throws, with a line for each fault: a repeated key, a language lacking or out of place, or placeholders that
    /// are malformed or differ between languages.
    static StringTable Parse(std::string_view json);

    /// One column as a language file.
    Bytes ToBinaryForm(size_t column) const;
    std::string ToTextForm(size_t column) const;
};

}  // namespace veltrix::localization
