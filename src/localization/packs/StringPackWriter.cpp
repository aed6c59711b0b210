/*
 * Turns a string table into the entries of a pack: one serialized file for each shipped language,
 * and a main meta that lists those files. Both key modes take the same path and differ only in how
 * a file's keys are stored. The index into `kShippedLanguages` also picks the cell of each row, so
 * the table's columns must follow that list's order.
 */
#include "localization/packs/StringPackWriter.h"

#include "localization/packs/IAlpkvKvrDataProvider.h"
#include "net/kvr/HashValue.h"
#include "storage/Serializer.h"

namespace veltrix::localization {

namespace {

Bytes WriteWithStringKeys(const StringTable& table, size_t column) {
    AlpkvFileContentModelString content;
    for (const auto& [key, row] : table.rows) content.translations.emplace(key, row[column]);
    return storage::SerializeContainer(content);
}

Bytes WriteWithHashKeys(const StringTable& table, size_t column) {
    AlpkvFileContentModelHash content;
    for (const auto& [key, row] : table.rows) {
        // `emplace` keeps the entry that is already there and returns false, so without this check
        // a colliding key would lose its text silently.
        if (!content.translations.emplace(net::HashValue::Hash(key), row[column]).second) {
            throw std::invalid_argument('"' + key + "\" has the hash of another key");
        }
    }
    return storage::SerializeContainer(content);
}

}  // namespace

std::map<uint32_t, Bytes> WriteStringPack(const StringTable& table, AlpkvKeyMode keyMode) {
    static_assert(kShippedLanguages.front().isDefault, "Readers fall back to the first file");
    std::map<uint32_t, Bytes> entries;
    AlpkvMainMetaModel meta{.keyMode = keyMode};
    for (size_t column = 0; column < kShippedLanguages.size(); ++column) {
        const std::string code(kShippedLanguages[column].code);
        // The meta and the entry share this hash, which leads a reader from a listed file to its
        // bytes: code "en" gives the hash of "strings_en".
        const uint32_t hash = net::HashValue::Hash("strings_" + code);
        meta.files.push_back({hash, {code}});
        entries[hash] =
            keyMode == AlpkvKeyMode::String ? WriteWithStringKeys(table, column) : WriteWithHashKeys(table, column);
    }
    // Comes after the loop, which fills the meta's file list.
    entries[kAlpkvMainMetaHash] = storage::SerializeContainer(meta);
    return entries;
}

}  // namespace veltrix::localization
