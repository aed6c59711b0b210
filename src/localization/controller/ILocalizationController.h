#pragma once

#include "engine/base/Event.h"
#include "localization/StringKey.h"
#include "localization/culture/CultureNumberFormatter.h"
#include "localization/files/ILocalizationFileProvider.h"

namespace veltrix::localization {

/// Texts in the current language.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    virtual ILocalizationFileProvider& Provider() const = 0;
    virtual const CultureNumberFormatter& NumberFormatter() const = 0;
    virtual void Initialize() = 0;
    /// A key that nobody has gives the empty text, and shows among the `Problems`.
    virtual std::string GetValueByKey(const StringKey& key) const = 0;
    virtual CodeList GetLanguagesList() const = 0;
    virtual CodeList GetLanguagesListUnique() const = 0;
    virtual LanguageList GetLanguages() const = 0;
    virtual LanguageList GetLanguagesUnique() const = 0;
    /// The current language's code.
    virtual std::string GetActual() const = 0;
    virtual std::string GetDefault() const = 0;
    virtual bool IsExist(const std::string& language) const = 0;
    /// The current language is written right to left.
    virtual bool IsArabic() const = 0;
    virtual bool UseHindu() const = 0;
    virtual bool UseHijriCalendar() const = 0;
    /// For this run only. A language that cannot be loaded gives way to the default one.
    virtual void SetLanguage(const std::string& languageCode) = 0;

    Event<> OnLanguageChange;
};

}  // namespace veltrix::localization
