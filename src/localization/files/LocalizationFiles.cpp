/*
 * Builds a feature's language files from one string table, read from a bundle or given as JSON.
 * The parsed table is shared by the set, which answers questions about missing keys, and by the
 * files, which each draw their text from one column.
 */
#include "localization/files/LocalizationFiles.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Problems.h"
#include "localization/files/LocalizationTextFile.h"
#include "localization/files/StringTable.h"

namespace veltrix::localization {

std::shared_ptr<LocalizationTextFiles> LocalizationTextFiles::FromTable(std::string_view json) {
    std::shared_ptr<const StringTable> table;
    try {
        table = std::make_shared<StringTable>(StringTable::Parse(json));
    } catch (const std::exception&) {
        // Reported inside the handler, while the exception is still the current one.
        Problems::ReportCurrentException();
        return nullptr;
    }

    auto set = std::make_shared<LocalizationTextFiles>();
    set->_table = table;
    for (size_t column = 0; column < kShippedLanguages.size(); ++column) {
        // One index picks both the language and the table's column, so the two must keep the same
        // order.
        const ShippedLanguage& language = kShippedLanguages[column];
        const std::string code(language.code);
        // The text is made only when the file is read. The reader holds its own share of the
        // table, so a file may outlive the set.
        const TextAsset file{code, [table, column] { return ToBytes(table->ToTextForm(column)); }};
        set->filesList.push_back(std::make_shared<LocalizationTextFile>(code, file, language.isArabic,
                                                                        language.isDefault, LanguageList{{code}}));
    }
    return set;
}

std::vector<std::string_view> LocalizationTextFiles::MissingKeys(std::span<const std::string_view> keys) const {
    std::vector<std::string_view> missing;
    if (!_table) return missing;
    for (const std::string_view key : keys) {
        if (!_table->rows.contains(std::string(key))) missing.push_back(key);
    }
    return missing;
}

std::shared_ptr<LocalizationTextFiles> LocalizationTextFiles::Load(const Bundle& bundle, std::string_view assetName) {
    const std::optional<std::string> json = bundle.LoadText(assetName);
    // A missing asset gives null with no report from here, while a malformed one is reported by
    // FromTable.
    return json ? FromTable(*json) : nullptr;
}

}  // namespace veltrix::localization
