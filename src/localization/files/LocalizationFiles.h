#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "localization/files/ILocalizationFile.h"

namespace veltrix::engine {
class Bundle;
}

namespace veltrix::localization {

struct StringTable;

/// The language files of one module.
class ILocalizationFiles {
public:
    virtual ~ILocalizationFiles() = default;

    virtual const LocalizationFileList& Files() const = 0;
    /// Right-to-left texts show Eastern Arabic digits.
    virtual bool UseHindu() const = 0;
    virtual bool UseHijriCalendar() const = 0;
};

using LocalizationFilesPtr = std::shared_ptr<const ILocalizationFiles>;

/// A file set built in code.
class SimpleLocalizationFiles : public ILocalizationFiles {
public:
    SimpleLocalizationFiles() = default;
    SimpleLocalizationFiles(bool useHindu, bool useHijriCalendar, LocalizationFileList files)
        : filesList(std::move(files)), _useHindu(useHindu), _useHijriCalendar(useHijriCalendar) {}

    const LocalizationFileList& Files() const override { return filesList; }
    bool UseHindu() const override { return _useHindu; }
    bool UseHijriCalendar() const override { return _useHijriCalendar; }

    LocalizationFileList filesList;

private:
    bool _useHindu = false;
    bool _useHijriCalendar = false;
};

/// The game's main set.
class LocalizationRichFiles final : public SimpleLocalizationFiles {
public:
    using SimpleLocalizationFiles::SimpleLocalizationFiles;
};

/// The set of a downloaded feature.
class LocalizationTextFiles final : public SimpleLocalizationFiles {
public:
    using SimpleLocalizationFiles::SimpleLocalizationFiles;

    /// One file for each shipped language, from a string table (docs/localization.md). Null when it is malformed.
    static std::shared_ptr<LocalizationTextFiles> FromTable(std::string_view json);
    /// From the string table that a bundle holds as settings or data. Null when it is missing or malformed.
    static std::shared_ptr<LocalizationTextFiles> Load(const Bundle& bundle, std::string_view assetName);

    /// Those of `keys` that the table lacks; none for a set not made from a table. A table that leaves a text
    /// empty is refused whole.
    std::vector<std::string_view> MissingKeys(std::span<const std::string_view> keys) const;

private:
    std::shared_ptr<const StringTable> _table;
};

}  // namespace veltrix::localization
