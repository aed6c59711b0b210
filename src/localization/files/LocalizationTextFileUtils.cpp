/*
 * Reads a language file from text or bytes and turns its list of items into the dictionary used
 * for lookups. Both TryParse overloads hand a reader to one Parse helper, which runs it, sets the
 * flags, builds the dictionary and turns a standard exception into an error message. The readers
 * and BuildDictionary can thus simply throw on bad input.
 */
#include "localization/files/LocalizationTextFileUtils.h"

#include <nlohmann/json.hpp>

#include "core/json/JsonProvider.h"
#include "localization/files/LocalizationDataSerializer.h"

namespace veltrix::localization {

namespace {

std::optional<std::string> OptionalText(const Json& object, const char* name) {
    const auto found = object.find(name);
    // Absent and null count the same; a value that is not text makes get throw, which fails the
    // file.
    if (found == object.end() || found->is_null()) return std::nullopt;
    return found->get<std::string>();
}

LocalizationData ReadTextForm(std::string_view text) {
    const Json document = core::DocumentJsonProvider().Parse(text);
    if (!document.is_object()) throw std::invalid_argument("The document is not an object");
    LocalizationData data;
    const auto list = document.find("LocalizationList");
    // A document without the list is an empty file, not a bad one, whereas a list of the wrong
    // type is refused.
    if (list == document.end()) return data;
    if (!list->is_array()) throw std::invalid_argument("LocalizationList is not an array");
    for (const Json& item : *list) {
        // A missing key is kept as such for BuildDictionary to refuse, while a missing value
        // becomes empty text.
        data.localizationList->push_back({OptionalText(item, "Key"), OptionalText(item, "Value").value_or("")});
    }
    return data;
}

LocalizationData ReadBinaryForm(ByteView bytes) {
    std::optional<LocalizationData> data = LocalizationDataSerializer::TryDeserialize<LocalizationData>(bytes);
    if (!data) throw std::invalid_argument("Can't deserialize bytes with quil serializer");
    return std::move(*data);
}

void BuildDictionary(LocalizationData& data) {
    if (!data.localizationList) throw std::invalid_argument("The file has no LocalizationList");
    data.localizationDictionary.reserve(data.localizationList->size());
    for (const LocalizationItem& item : *data.localizationList) {
        if (!item.key) throw std::invalid_argument("An item has no key");
        // emplace reports false when the key is there already, so a repeat fails the file instead
        // of quietly keeping the first text.
        if (!data.localizationDictionary.emplace(*item.key, item.value).second) {
            throw std::invalid_argument("The key '" + *item.key + "' is repeated");
        }
    }
}

template <class Read>
std::optional<LocalizationData> Parse(Read read, bool isArabic, bool isDefault, std::string& error) {
    try {
        LocalizationData data = read();
        // Set after reading, so the caller's flags win over whatever the reader left in them.
        data.isArabic = isArabic;
        data.isDefault = isDefault;
        BuildDictionary(data);
        error.clear();
        return data;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<LocalizationData> LocalizationTextFileUtils::TryParse(std::string_view text, bool isArabic,
                                                                    bool isDefault, std::string& error) {
    return Parse([&] { return ReadTextForm(text); }, isArabic, isDefault, error);
}

std::optional<LocalizationData> LocalizationTextFileUtils::TryParse(ByteView bytes, bool isArabic, bool isDefault,
                                                                    std::string& error) {
    return Parse([&] { return ReadBinaryForm(bytes); }, isArabic, isDefault, error);
}

}  // namespace veltrix::localization
