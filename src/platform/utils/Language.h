#pragma once

#include <string>

namespace veltrix::platform {

/// One of the device's preferred languages.
struct Language {
    std::string code;
    std::string country;
    std::string variant;
    std::string script;

    /// "pt_BR", or "zh_TW_Hant" when there is a script.
    std::string ToString() const { return code + '_' + country + (script.empty() ? "" : '_' + script); }

    bool operator==(const Language&) const = default;
};

}  // namespace veltrix::platform
