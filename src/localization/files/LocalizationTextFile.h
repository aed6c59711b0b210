#pragma once

#include "localization/files/ILocalizationFile.h"

namespace veltrix::localization {

/// What every kind of language file stores.
class LocalizationFileBase : public ILocalizationTextFile {
public:
    const LanguageList& Languages() const override { return _languages; }
    std::string LanguageCode() const override { return _languageCode; }
    std::string LanguageCodeFull() const override;
    CodeList LanguageCodes() const override { return _languageCodes; }
    bool IsArabic() const override { return _isArabic; }
    bool IsDefault() const override { return _isDefault; }
    std::string FileCode() const override { return _file.name; }
    const TextAsset& File() override { return _file; }

protected:
    enum class Form { Text, Binary };

    std::optional<LocalizationData> Parse(Form form, std::string_view className);

    LanguageList _languages;
    std::string _languageCode;
    CodeList _languageCodes;
    TextAsset _file;
    bool _isArabic = false;
    bool _isDefault = false;
};

/// A language file of the main set, in the binary form.
class LocalizationTextRichFile final : public LocalizationFileBase {
public:
    LocalizationTextRichFile() = default;
    /// `languageCode` should be the text form of one of the languages, or a switch by code cannot find the file.
    /// The text form is the authoring copy of the same strings; only the binary one is kept and read.
    LocalizationTextRichFile(LanguageList languages, std::string languageCode, const TextAsset& jsonFile,
                             TextAsset binaryFile, bool isArabic, bool isDefault);

    bool IsValid(std::string& error) const;
    std::optional<LocalizationData> CreateData() override { return Parse(Form::Binary, "LocalizationTextRichFile"); }
};

/// A language file of a feature, in the text form.
class LocalizationTextFile final : public LocalizationFileBase {
public:
    /// `languageCode` may list several codes, joined by commas. Only a file with `languages` can be matched to the
    /// device.
    LocalizationTextFile(std::string_view languageCode, TextAsset file, bool isArabic, bool isDefault,
                         LanguageList languages = {});

    std::optional<LocalizationData> CreateData() override { return Parse(Form::Text, "LocalizationTextFile"); }
};

/// The source of a `SimpleLocalizationTextFile`.
class ITextFileProvider {
public:
    virtual ~ITextFileProvider() = default;
    virtual std::string GetTextFileString() = 0;
};

/// A language file built in code, whose text is fetched on first use.
class SimpleLocalizationTextFile final : public LocalizationFileBase {
public:
    explicit SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                        const LocalizationTextRichFile& description = {});

    const TextAsset& File() override;
    void UnloadFiles() override { _file.read = nullptr; }
    std::optional<LocalizationData> CreateData() override { return Parse(Form::Text, "SimpleLocalizationTextFile"); }

private:
    std::shared_ptr<ITextFileProvider> _provider;
};

}  // namespace veltrix::localization
