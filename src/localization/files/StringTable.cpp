/*
 * Checks a table of strings and writes out one language of it as a language file. Parse passes
 * each entry to ReadRow and gathers the faults of the entries, so one run reports them together,
 * and a table comes back only when there are none. ReadRow leans on PlaceholdersOf, which both
 * finds the argument numbers and refuses malformed braces.
 */
#include "localization/files/StringTable.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "engine/base/Strings.h"
#include "localization/files/LocalizationDataSerializer.h"

namespace veltrix::localization {

namespace {

/// The argument numbers that a pattern uses.
std::set<int> PlaceholdersOf(std::string_view text) {
    // A set, so order and repeats do not matter: "{1} of {0}" matches "{0} of {1}".
    std::set<int> indices;
    for (size_t at = text.find_first_of("{}"); at != std::string_view::npos; at = text.find_first_of("{}", at)) {
        // A doubled brace is a literal one, so "{{x}}" uses no argument.
        if (at + 1 < text.size() && text[at + 1] == text[at]) {
            at += 2;
            continue;
        }
        const size_t close = text.find('}', at);
        std::optional<int> index;
        if (text[at] == '{' && close != std::string_view::npos) {
            // The number ends at a comma, a colon or the closing brace: "{0:N2}" gives 0.
            index = ParseInt(text.substr(at + 1, text.find_first_of(",:}", at) - at - 1));
        }
        if (!index) throw std::invalid_argument("a brace starts no placeholder; write {0}, or double it");
        indices.insert(*index);
        at = close + 1;
    }
    return indices;
}

bool HasCharacterIn(std::string_view text, char32_t first, char32_t last) {
    return std::ranges::any_of(ToUtf32(text), [&](char32_t each) { return each >= first && each <= last; });
}

StringTable::Row ReadRow(const nlohmann::json& texts) {
    StringTable::Row row;
    if (texts.is_string()) {
        // One string serves all six languages. Its braces are checked, but the tests below for
        // empty text and stray letters do not apply to it.
        row.fill(texts.get<std::string>());
        PlaceholdersOf(row.front());
        return row;
    }
    if (!texts.is_array() || texts.size() != row.size())
        throw std::invalid_argument("needs six texts: en, de, es, fr, ru, ar");

    for (size_t column = 0; column < row.size(); ++column) {
        const std::string code(kShippedLanguages[column].code);
        const std::string& text = row[column] = texts[column].get<std::string>();
        if (text.empty()) throw std::invalid_argument("lacks its text in " + code);
        // For the first column this compares the text with itself, which still matters because
        // PlaceholdersOf throws on a bad brace.
        if (PlaceholdersOf(text) != PlaceholdersOf(row.front()))
            throw std::invalid_argument("has other placeholders in " + code);
        // Finds texts in the wrong column by their letters: Cyrillic may stand only under ru and
        // Arabic only under ar. Latin letters pass in every column.
        const bool isStrayCyrillic = code != "ru" && HasCharacterIn(text, 0x0400, 0x04FF);
        const bool isStrayArabic = code != "ar" && HasCharacterIn(text, 0x0600, 0x06FF);
        if (isStrayCyrillic || isStrayArabic)
            throw std::invalid_argument("has another language in the place of " + code);
    }
    return row;
}

}  // namespace

StringTable StringTable::Parse(std::string_view json) {
    using Document = nlohmann::json;
    std::vector<std::string> faults;
    std::set<std::string> seen;
    // The document itself would silently keep the last of two equal keys.
    const auto watch = [&](int depth, const std::string& key) {
        if (depth > 1) throw std::invalid_argument("A string table holds only texts and lists of texts");
        if (!seen.insert(key).second) faults.push_back(Document(key).dump() + " is repeated");
    };
    const Document document = engine::ParseJson<Document>(json, engine::JsonTooDeep::Refuse, watch);
    if (!document.is_object()) throw std::invalid_argument("A string table is an object");

    StringTable table;
    for (const auto& [key, texts] : document.items()) {
        // A bundle's settings name their type in a member of their own.
        if (key == "$type") continue;
        try {
            // The messages have no subject because the key is put before them below, as in:
            // "greeting" lacks its text in fr.
            if (key.empty()) throw std::invalid_argument("is no key");
            table.rows[key] = ReadRow(texts);
        } catch (const std::exception& fault) {
            faults.push_back('"' + key + "\" " + fault.what());
        }
    }
    if (!faults.empty()) throw std::invalid_argument(Join(faults, "\n"));
    return table;
}

Bytes StringTable::ToBinaryForm(size_t column) const {
    LocalizationData data;
    // at throws for a column outside 0 to 5. The Arabic and default flags are not set here, as
    // TryParse takes them from its caller.
    for (const auto& [key, row] : rows) data.localizationList->push_back({key, row.at(column)});
    return storage::SerializeContainer(data);
}

std::string StringTable::ToTextForm(size_t column) const {
    // An explicit array makes an empty table write [], where a default value would write null,
    // which ReadTextForm refuses.
    auto list = nlohmann::json::array();
    for (const auto& [key, row] : rows) list.push_back({{"Key", key}, {"Value", row.at(column)}});
    return nlohmann::json{{"LocalizationList", std::move(list)}}.dump();
}

}  // namespace veltrix::localization
