#pragma once

#include "localization/culture/CultureInfoConfig.h"
#include "localization/files/LocalizationData.h"

namespace veltrix::localization {

/// The main strings of a controller, in one language at a time.
class ILocalizationFileProvider {
public:
    virtual ~ILocalizationFileProvider() = default;

    /// Loads the language that suits the device.
    virtual void Initialize() = 0;
    virtual bool IsExist(const std::string& lanCode) const = 0;
    virtual bool IsArabic() const = 0;
    virtual std::string GetActualCode() const = 0;
    virtual LanguageList GetActualLanguages() const = 0;
    virtual CodeList GetActualCodes() const = 0;
    virtual std::string GetDefaultCode() const = 0;
    virtual LanguageList GetDefaultLanguages() const = 0;
    virtual const Translations& GetActualLocalization() const = 0;
    /// Of every file; the unique forms give only each file's main one.
    virtual CodeList GetLanguagesList() const = 0;
    virtual CodeList GetLanguagesListUnique() const = 0;
    virtual LanguageList GetLanguages() const = 0;
    virtual LanguageList GetLanguagesUnique() const = 0;
    virtual void SetActualLocalization(const std::string& code) = 0;
    virtual bool UseHindu() const = 0;
    virtual bool UseHijriCalendar() const = 0;
    /// Empty when the culture table has none for the current language.
    virtual std::string GetSeparator(SeparatorType separator) const = 0;
    virtual std::optional<std::string> TryGetValue(const std::string& key) const = 0;
    virtual std::string GetActualFileCode() const { return {}; }
    /// The culture of the device's own screens, "en-GB", whatever language the texts are in; empty when unknown.
    virtual std::string GetDeviceCulture() const { return {}; }
    virtual CodeList GetAllFileCodes() const { return {}; }
};

}  // namespace veltrix::localization
