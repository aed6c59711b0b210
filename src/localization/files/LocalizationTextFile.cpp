/*
 * Implements the language files that hold text or binary content and their shared parsing. The
 * constructors fill the base's codes, flags and file; Parse later gets the content through the
 * virtual File(), which lets one kind of file fetch its text only when first needed.
 */
#include "localization/files/LocalizationTextFile.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "localization/LocalizationAnalytics.h"
#include "localization/files/LocalizationTextFileUtils.h"

namespace veltrix::localization {

std::string LocalizationFileBase::LanguageCodeFull() const {
    return Join(_languageCodes, ",");
}

// Calling File() rather than reading the field gives a derived class its chance to load the
// content first. The form picks the parser, and a failure is reported under the file's name with
// the parser's error.
std::optional<LocalizationData> LocalizationFileBase::Parse(Form form, std::string_view className) {
    const Bytes content = File().Content();
    std::string error;
    std::optional<LocalizationData> data =
        form == Form::Text ? LocalizationTextFileUtils::TryParse(AsText(content), _isArabic, _isDefault, error)
                           : LocalizationTextFileUtils::TryParse(content, _isArabic, _isDefault, error);
    if (!data) LocalizationAnalytics::Ghe(_file.name, HandledExceptionReason::parse_error, className, error);
    return data;
}

LocalizationTextRichFile::LocalizationTextRichFile(LanguageList languages, std::string languageCode,
                                                   const TextAsset& /*jsonFile*/, TextAsset binaryFile, bool isArabic,
                                                   bool isDefault) {
    _languages = std::move(languages);
    _languageCode = std::move(languageCode);
    // The codes come from the languages' parts with no separator, so "pt" and "br" give "ptbr";
    // the main code is kept as passed and need not be among them.
    for (const LocalizationLanguage& language : _languages) _languageCodes.push_back(language.ToString());
    _file = std::move(binaryFile);
    _isArabic = isArabic;
    _isDefault = isDefault;
}

bool LocalizationTextRichFile::IsValid(std::string& error) const {
    const auto fail = [&](std::string reason) {
        error = std::move(reason);
        return false;
    };
    // The first failed check sets the reason. On success the error is left empty, cleared by the
    // last language's own check.
    if (_languages.empty()) return fail("Languages list is null or empty");
    for (const LocalizationLanguage& language : _languages) {
        // The language's own error is built into the longer message before that message replaces
        // it.
        if (!language.IsValid(error))
            return fail(fmt::format("Language [{0}] is not valid: {1}", language.ToString(), error));
    }
    if (_languageCode.empty()) return fail("Language code is empty");
    if (!_file) return fail("Binary or json file is null");
    return true;
}

LocalizationTextFile::LocalizationTextFile(std::string_view languageCode, TextAsset file, bool isArabic, bool isDefault,
                                           LanguageList languages) {
    _languages = std::move(languages);
    // With "en,en_us" the main code is "en" and both become codes. Without a comma the search
    // gives npos, and the whole text is the main code.
    _languageCode = languageCode.substr(0, languageCode.find(','));
    _languageCodes = Split(languageCode, ',');
    _file = std::move(file);
    _isArabic = isArabic;
    _isDefault = isDefault;
}

SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                                       const LocalizationTextRichFile& description)
    : LocalizationFileBase(description), _provider(std::move(provider)) {
    // The copied description brings its reader along. Dropping it, while keeping the name, makes
    // File() turn to the provider.
    _file.read = nullptr;
}

const TextAsset& SimpleLocalizationTextFile::File() {
    // The provider is asked only while no content is held; later calls return the same asset.
    if (!_file) _file = TextAsset::FromText(_file.name, _provider->GetTextFileString());
    return _file;
}

}  // namespace veltrix::localization
