#pragma once

#include <string>
#include <vector>

namespace veltrix::localization {

/// A language as ISO code, region and writing system. An absent part is empty.
struct LocalizationLanguage {
    std::string code;
    std::string country;
    std::string script;

    /// The parts with nothing between them: "ptbr".
    std::string ToString() const { return code + country + script; }
    LocalizationLanguage ToLowerCase() const;
    bool IsValid(std::string& error) const;

    bool operator==(const LocalizationLanguage&) const = default;
};

using LanguageList = std::vector<LocalizationLanguage>;
using CodeList = std::vector<std::string>;

}  // namespace veltrix::localization
