#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Ref.h"
#include "localization/files/LocalizationLanguage.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::localization {

/// The player's languages, the most preferred first.
class ILanguageDetector {
public:
    virtual ~ILanguageDetector() = default;

    /// For each language up to three codes, in the platform's letter case: "zh_Hant", "zh_TW", "zh".
    virtual CodeList GetLocalizationCodes() const = 0;
    /// In lower case.
    virtual LanguageList GetLanguages() const = 0;
    /// The culture of the device's own screens as a tag, "en-GB"; empty when unknown.
    virtual std::string GetCurrentCulture() const = 0;
};

/// Asks the device.
class LanguageDetector final : public Object, public ILanguageDetector {
public:
    explicit LanguageDetector(platform::IQuilUtils& quilUtils);

    CodeList GetLocalizationCodes() const override;
    LanguageList GetLanguages() const override;
    std::string GetCurrentCulture() const override;

private:
    Ref<platform::IQuilUtils> _quilUtils;
};

}  // namespace veltrix::localization
