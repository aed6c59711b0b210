#pragma once

#include "localization/files/LocalizationFiles.h"

namespace veltrix::localization {

/// Holds one file of a set loaded, and chooses it by languages or by codes. While none has loaded it knows no key.
class LocalizationTextFileProviderBase {
public:
    /// Null stands for an empty set.
    explicit LocalizationTextFileProviderBase(LocalizationFilesPtr localizationFiles);
    virtual ~LocalizationTextFileProviderBase() = default;

    /// "pt-BR" gives "ptbr", and the parts "pt" and "br".
    static std::string FormatLangCode(std::string_view code, CodeList& parts);

protected:
    virtual void OnActualCodeSet(const ILocalizationFile& /*file*/) {}
    virtual bool HasFontForCode(const std::string& /*code*/) const { return true; }

    void ConfigureDefaultCode();
    /// These two load the first that works, or else the default.
    void ParseLanguages(const LanguageList& languages);
    void ParseLanguageCodes(const CodeList& preferredCodes);
    void TryUpdateLanguageCode(const std::string& code);
    std::optional<std::string> TryGetValueByKey(const std::string& key) const;
    /// The codes of every file, in order.
    CodeList AllLanguageCodes() const;

    LocalizationFilesPtr _localizationFiles;
    std::string _actualCode;
    std::string _defaultCode;
    std::string _actualFileCode;
    LanguageList _actualLanguages;
    LanguageList _defaultLanguages;
    bool _isInitialized = false;
    LocalizationData _actualLocalizationData;

private:
    bool TrySetLanguages(const LanguageList& deviceLanguages);
    bool TrySetLanguage(ILocalizationTextFile& file);
    bool TrySetCode(const std::string& code);
    std::string FixCode(std::string_view code) const;
    std::string ParseLanguageCode(std::string_view langCode) const;
};

}  // namespace veltrix::localization
