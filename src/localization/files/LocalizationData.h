#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "localization/Constants.h"
#include "storage/Schema.h"

namespace veltrix::localization {

using Translations = std::unordered_map<std::string, std::string>;

/// One string of a language file. Two items with one key are the same item, whatever their texts. This record and
/// `LocalizationData` also stand for their generic twins, which hold the same texts with the same equality: no field
/// of theirs uses the type parameter, so a template would only be a second name.
struct LocalizationItem {
    std::optional<std::string> key;
    std::string value;

    bool operator==(const LocalizationItem& other) const { return key == other.key; }

    static constexpr auto Schema = storage::Record<constants::kLocalizationItemClassId>(
        "LocalizationItem", storage::Field<1>(&LocalizationItem::key), storage::Field<2>(&LocalizationItem::value));
};

/// The strings of a language file. Only the list is stored; the parsers fill in the rest.
struct LocalizationData {
    std::optional<std::vector<LocalizationItem>> localizationList = std::vector<LocalizationItem>();
    Translations localizationDictionary;
    bool isArabic = false;
    bool isDefault = false;

    static constexpr auto Schema =
        storage::Record<constants::kLocalizationDataClassId, constants::kLocalizationDataContainerId>(
            "LocalizationData", storage::ListField<1>(&LocalizationData::localizationList));
};

}  // namespace veltrix::localization

template <>
struct std::hash<veltrix::localization::LocalizationItem> {
    size_t operator()(const veltrix::localization::LocalizationItem& item) const {
        return std::hash<std::optional<std::string>>{}(item.key);
    }
};
