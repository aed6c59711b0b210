/*
 * Puts a public face on the base class: some getters hand out the state that the last successful
 * load left behind, and others ask the file set, the culture settings or the device detector.
 * Initialize and SetActualLocalization are the calls that can change the language. Before a file
 * has loaded, the actual code is empty and no key is found.
 */
#pragma once

#include "localization/culture/LanguageDetector.h"
#include "localization/culture/LocalizationSettingsChecker.h"
#include "localization/files/ILocalizationFileProvider.h"
#include "localization/files/LocalizationTextFileProviderBase.h"

namespace veltrix::localization {

/// A file set that starts in the device's language.
class LocalizationTextFileProvider : public LocalizationTextFileProviderBase, public ILocalizationFileProvider {
public:
    /// Without a checker every language counts as having a font, which suits a module that brings its own.
    LocalizationTextFileProvider(Ref<ILanguageDetector> languageDetector, LocalizationFilesPtr localizationFiles,
                                 CultureInfoConfig cultureInfoConfig,
                                 std::optional<LocalizationSettingsChecker> settingsChecker = {});

    void Initialize() override;
    bool IsExist(const std::string& lanCode) const override;
    bool IsArabic() const override { return _actualLocalizationData.isArabic; }
    std::string GetActualCode() const override { return _actualCode; }
    LanguageList GetActualLanguages() const override { return _actualLanguages; }
    CodeList GetActualCodes() const override { return _actualCodes; }
    std::string GetDefaultCode() const override { return _defaultCode; }
    LanguageList GetDefaultLanguages() const override { return _defaultLanguages; }
    // The reference leads into this provider, and a language switch replaces the dictionary behind
    // it, so iterators and references to its entries must not be kept across one.
    const Translations& GetActualLocalization() const override {
        return _actualLocalizationData.localizationDictionary;
    }
    CodeList GetLanguagesList() const override { return AllLanguageCodes(); }
    CodeList GetLanguagesListUnique() const override;
    LanguageList GetLanguages() const override;
    LanguageList GetLanguagesUnique() const override;
    // An empty code or the current one changes nothing. A code that matches no file leads to the
    // default language.
    void SetActualLocalization(const std::string& code) override { TryUpdateLanguageCode(code); }
    bool UseHindu() const override { return _localizationFiles->UseHindu(); }
    bool UseHijriCalendar() const override { return _localizationFiles->UseHijriCalendar(); }
    // Looked up by the loaded file's code, so the answer can change with the language.
    std::string GetSeparator(SeparatorType separator) const override {
        return _cultureInfoConfig.SeparatorOf(_actualCode, separator);
    }
    std::optional<std::string> TryGetValue(const std::string& key) const override { return TryGetValueByKey(key); }
    std::string GetActualFileCode() const override { return _actualFileCode; }
    std::string GetDeviceCulture() const override {
        return _languageDetector ? _languageDetector->GetCurrentCulture() : std::string();
    }
    CodeList GetAllFileCodes() const override;

protected:
    // TrySetLanguage calls this last, after a successful load, so these codes belong to the same
    // file as _actualCode.
    void OnActualCodeSet(const ILocalizationFile& file) override { _actualCodes = file.LanguageCodes(); }
    bool HasFontForCode(const std::string& code) const override;

private:
    Ref<ILanguageDetector> _languageDetector;
    CultureInfoConfig _cultureInfoConfig;
    std::optional<LocalizationSettingsChecker> _settingsChecker;
    CodeList _actualCodes;
};

}  // namespace veltrix::localization
