/*
 * Starts a file set in the device's language and reports which languages and codes the set holds.
 * Until Initialize has run, the default code is empty, so a switch by code has nothing to fall
 * back on. The list getters walk the files afresh on each call and keep the order of the set.
 */
#include "localization/files/LocalizationTextFileProvider.h"

#include <algorithm>

namespace veltrix::localization {

LocalizationTextFileProvider::LocalizationTextFileProvider(Ref<ILanguageDetector> languageDetector,
                                                           LocalizationFilesPtr localizationFiles,
                                                           CultureInfoConfig cultureInfoConfig,
                                                           std::optional<LocalizationSettingsChecker> settingsChecker)
    : LocalizationTextFileProviderBase(std::move(localizationFiles)),
      _languageDetector(std::move(languageDetector)),
      _cultureInfoConfig(std::move(cultureInfoConfig)),
      _settingsChecker(std::move(settingsChecker)) {}

void LocalizationTextFileProvider::Initialize() {
    if (_isInitialized) return;
    // The default comes first because ParseLanguages falls back on it. The flag is set last, so an
    // exception on the way leaves the next call free to try again.
    ConfigureDefaultCode();
    ParseLanguages(_languageDetector->GetLanguages());
    _isInitialized = true;
}

// Compares the code exactly as given, without the tidying of FixCode: where a file lists "pt",
// "pt-BR" is not found here.
bool LocalizationTextFileProvider::IsExist(const std::string& lanCode) const {
    return std::ranges::count(AllLanguageCodes(), lanCode) > 0;
}

// One code per file, with no search for duplicates: two files with the same code give it twice.
CodeList LocalizationTextFileProvider::GetLanguagesListUnique() const {
    CodeList codes;
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) codes.push_back(file->LanguageCode());
    return codes;
}

LanguageList LocalizationTextFileProvider::GetLanguages() const {
    LanguageList languages;
    for (const LocalizationFilePtr& file : _localizationFiles->Files())
        std::ranges::copy(file->Languages(), std::back_inserter(languages));
    return languages;
}

LanguageList LocalizationTextFileProvider::GetLanguagesUnique() const {
    LanguageList languages;
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) {
        // A file that lists no language is left out, where taking its first would read past the end of the list.
        if (!file->Languages().empty()) languages.push_back(file->Languages().front());
    }
    return languages;
}

CodeList LocalizationTextFileProvider::GetAllFileCodes() const {
    CodeList codes;
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) codes.push_back(file->FileCode());
    return codes;
}

bool LocalizationTextFileProvider::HasFontForCode(const std::string& code) const {
    return !_settingsChecker || _settingsChecker->HasFontForCode(code);
}

}  // namespace veltrix::localization
