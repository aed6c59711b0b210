/*
 * Turns a wish for a language into one loaded file, by two routes that both end in TrySetLanguage.
 * Device languages go through the file selector, while codes go through FixCode, which maps a
 * loose spelling to a file's own code, and then TrySetCode. The state is replaced only after a
 * file has parsed, so a failed attempt leaves the former texts in place. ConfigureDefaultCode has
 * to run first for either fallback to find the default.
 */
#include "localization/files/LocalizationTextFileProviderBase.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "localization/files/LocalizationFileSelector.h"

namespace veltrix::localization {

LocalizationTextFileProviderBase::LocalizationTextFileProviderBase(LocalizationFilesPtr localizationFiles)
    : _localizationFiles(localizationFiles ? std::move(localizationFiles)
                                           : std::make_shared<SimpleLocalizationFiles>()) {}

// Splits at spaces, hyphens and underscores but joins only the first two parts: "zh-Hans-CN" gives
// "zhhans", with "cn" left in the parts. The list starts with one blank part, so front() exists
// even for an empty code.
std::string LocalizationTextFileProviderBase::FormatLangCode(std::string_view code, CodeList& parts) {
    parts.assign(1, "");
    for (const char character : ToLower(code)) {
        if (character == ' ' || character == '-' || character == '_') {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts.size() > 1 ? parts[0] + parts[1] : parts[0];
}

void LocalizationTextFileProviderBase::ConfigureDefaultCode() {
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) {
        // The first file marked as default wins; with none marked, the default stays empty.
        if (!file->IsDefault()) continue;
        _defaultCode = file->LanguageCode();
        _defaultLanguages = file->Languages();
        return;
    }
}

void LocalizationTextFileProviderBase::ParseLanguages(const LanguageList& languages) {
    if (!TrySetLanguages(languages)) TrySetLanguages(_defaultLanguages);
}

void LocalizationTextFileProviderBase::ParseLanguageCodes(const CodeList& preferredCodes) {
    for (const std::string& preferred : preferredCodes) {
        const std::string code = FixCode(preferred);
        if (HasFontForCode(code) && TrySetCode(code)) return;
    }
    // The default skips the font check made above, so it can load even when HasFontForCode refuses
    // it.
    TrySetCode(_defaultCode);
}

void LocalizationTextFileProviderBase::TryUpdateLanguageCode(const std::string& code) {
    if (code.empty() || code == _actualCode) return;
    // The texts in use live in _actualLocalizationData, not in the files, so they outlast this
    // unloading if nothing new loads.
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) file->UnloadFiles();
    ParseLanguageCodes({code});
}

std::optional<std::string> LocalizationTextFileProviderBase::TryGetValueByKey(const std::string& key) const {
    const Translations& texts = _actualLocalizationData.localizationDictionary;
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

CodeList LocalizationTextFileProviderBase::AllLanguageCodes() const {
    CodeList codes;
    for (const LocalizationFilePtr& file : _localizationFiles->Files())
        std::ranges::copy(file->LanguageCodes(), std::back_inserter(codes));
    return codes;
}

bool LocalizationTextFileProviderBase::TrySetLanguages(const LanguageList& deviceLanguages) {
    for (const LocalizationLanguage& language : deviceLanguages) {
        const LocalizationFilePtr file = LocalizationFileSelector::SelectPreferredFile(language, *_localizationFiles);
        // The load comes last because it replaces the current state. The file must list at least
        // one code, or at(0) throws.
        if (file && HasFontForCode(file->LanguageCodes().at(0)) && TrySetLanguage(*file)) return true;
    }
    return false;
}

bool LocalizationTextFileProviderBase::TrySetLanguage(ILocalizationTextFile& file) {
    std::optional<LocalizationData> data = file.CreateData();
    if (!data) return false;
    _actualLocalizationData = std::move(*data);
    _actualLanguages = file.Languages();
    _actualCode = file.LanguageCode();
    _actualFileCode = file.FileCode();
    OnActualCodeSet(file);
    return true;
}

bool LocalizationTextFileProviderBase::TrySetCode(const std::string& code) {
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) {
        // A file that fails to parse does not end the search: a later one with the same code still
        // gets its turn.
        if (std::ranges::count(file->LanguageCodes(), code) > 0 && TrySetLanguage(*file)) return true;
    }
    return false;
}

std::string LocalizationTextFileProviderBase::FixCode(std::string_view code) const {
    CodeList parts;
    const std::string fileCode = ParseLanguageCode(FormatLangCode(code, parts));
    // FormatLangCode has filled the parts by the next line, so "pt-BR" is tried as "ptbr" and then
    // as "pt".
    return fileCode.empty() ? ParseLanguageCode(parts.front()) : fileCode;
}

std::string LocalizationTextFileProviderBase::ParseLanguageCode(std::string_view langCode) const {
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) {
        if (EqualsCode(*file, langCode)) return file->LanguageCode();
    }
    // A separate second pass, so that a file accepted by the first test wins over an earlier one
    // that meets only this test.
    for (const LocalizationFilePtr& file : _localizationFiles->Files()) {
        if (EqualsStartOfCode(*file, langCode)) return file->LanguageCode();
    }
    return {};
}

}  // namespace veltrix::localization
