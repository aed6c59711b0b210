#pragma once

#include <string>

#include "engine/base/Event.h"

namespace veltrix::core {

using LocalizationChangedDelegate = Callback<const std::string&>;

/// The current language, for modules that need no texts.
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;

    /// With the new language code.
    virtual Event<const std::string&>& LocalizationChanged() = 0;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetDefaultLanguageCode() const = 0;
    virtual bool IsArabic() const = 0;
};

}  // namespace veltrix::core
