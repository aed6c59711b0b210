/*
 * Turns the device's preferred languages into codes or language records, keeping the device's
 * order. Each call asks the device again, as nothing is cached.
 */
#include "localization/culture/LanguageDetector.h"

#include "platform/utils/IQuilUtils.h"

namespace veltrix::localization {

LanguageDetector::LanguageDetector(platform::IQuilUtils& quilUtils) : _quilUtils(&quilUtils) {}

CodeList LanguageDetector::GetLocalizationCodes() const {
    CodeList codes;
    for (const platform::Language& language : _quilUtils->GetDevicePreferredLanguages()) {
        // The narrower codes go before the bare one, so a first-match search prefers them: "sr"
        // with script "Latn" and no country gives "sr_Latn", then "sr".
        if (!language.script.empty()) codes.push_back(language.code + "_" + language.script);
        if (!language.country.empty()) codes.push_back(language.code + "_" + language.country);
        codes.push_back(language.code);
    }
    return codes;
}

LanguageList LanguageDetector::GetLanguages() const {
    LanguageList languages;
    for (const platform::Language& language : _quilUtils->GetDevicePreferredLanguages()) {
        languages.push_back(LocalizationLanguage{language.code, language.country, language.script}.ToLowerCase());
    }
    return languages;
}

std::string LanguageDetector::GetCurrentCulture() const {
    return _quilUtils->GetCurrentCulture();
}

}  // namespace veltrix::localization
