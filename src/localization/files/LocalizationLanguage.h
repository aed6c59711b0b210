#pragma once

#include <cstddef>
#include <functional>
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
    /// ((h(code) × 397) xor h(country)) × 397 xor h(script), an absent part counting 0.
    size_t Hash() const {
        const auto part = [](const std::string& text) {
            return text.empty() ? size_t{0} : std::hash<std::string>{}(text);
        };
        return ((part(code) * 397) ^ part(country)) * 397 ^ part(script);
    }
};

using LanguageList = std::vector<LocalizationLanguage>;
using CodeList = std::vector<std::string>;

}  // namespace veltrix::localization

template <>
struct std::hash<veltrix::localization::LocalizationLanguage> {
    size_t operator()(const veltrix::localization::LocalizationLanguage& language) const { return language.Hash(); }
};
