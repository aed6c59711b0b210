#pragma once

#include <memory>

#include "localization/files/LocalizationData.h"
#include "localization/files/LocalizationLanguage.h"
#include "localization/files/TextAsset.h"

namespace veltrix::localization {

/// Describes a language file.
class ILocalizationFile {
public:
    virtual ~ILocalizationFile() = default;

    virtual const LanguageList& Languages() const = 0;
    /// The main code.
    virtual std::string LanguageCode() const = 0;
    /// All codes, joined by commas.
    virtual std::string LanguageCodeFull() const = 0;
    virtual CodeList LanguageCodes() const = 0;
    virtual bool IsArabic() const = 0;
    virtual bool IsDefault() const = 0;
    /// The file's name.
    virtual std::string FileCode() const = 0;
};

/// A language file that can be loaded.
class ILocalizationTextFile : public ILocalizationFile {
public:
    virtual const TextAsset& File() = 0;
    virtual void UnloadFiles() {}
    /// Nothing, after a report, when the file does not parse.
    virtual std::optional<LocalizationData> CreateData() = 0;
};

using LocalizationFilePtr = std::shared_ptr<ILocalizationTextFile>;
using LocalizationFileList = std::vector<LocalizationFilePtr>;

/// Whether one of the file's codes, trimmed, is this one.
bool EqualsCode(const ILocalizationFile& file, std::string_view code);
/// The same for a list of codes joined by commas, in any letter case.
bool EqualsCode(std::string_view fileCode, std::string_view targetCode);
/// Whether the file's main code starts with this one.
bool EqualsStartOfCode(const ILocalizationFile& file, std::string_view code);

}  // namespace veltrix::localization
