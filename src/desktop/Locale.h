#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix::desktop {

/// A language as the device names it: "zh", "TW", "Hant".
struct Locale {
    std::string code;
    std::string country;
    std::string script;

    bool operator==(const Locale&) const = default;

    /// Reads "de", "pt-BR", "zh-Hant-TW" or "de_DE.UTF-8@euro". The code is empty for "C", "POSIX" and nonsense.
    static Locale Parse(std::string_view name);
    /// `chosen` when given, else the user's languages from the environment, most preferred first. Never empty.
    static std::vector<Locale> Preferred(std::string_view chosen);
};

}  // namespace veltrix::desktop
