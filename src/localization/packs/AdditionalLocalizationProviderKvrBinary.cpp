/*
 * Serves translations from a binary pack. The constructor decodes the meta, a language switch
 * decodes the first file that lists the code, and look-ups read the one map that the pack's key
 * mode filled. When a language has no usable file, the first file stands in; if that fails as
 * well, look-ups return nothing.
 */
#include "localization/packs/AdditionalLocalizationProviderKvrBinary.h"

#include <algorithm>

#include <fmt/format.h>

#include "net/kvr/HashValue.h"
#include "storage/SerializerFacade.h"

namespace veltrix::localization {

namespace {

using AlpkvSerializer = storage::SerializerFacade<"AlpkvSerializer", AlpkvFileContentModelHash,
                                                  AlpkvFileContentModelString, AlpkvMainMetaModel>;
using enum HandledExceptionReason;

constexpr std::string_view kMetaObject = "AlpkvMainMeta";

template <class Key>
std::optional<std::string> Find(const std::map<Key, std::string>& translations, const Key& key) {
    const auto found = translations.find(key);
    if (found == translations.end()) return std::nullopt;
    return found->second;
}

}  // namespace

AdditionalLocalizationProviderKvrBinary::AdditionalLocalizationProviderKvrBinary(
    core::QuilId id, std::shared_ptr<IAlpkvKvrDataProvider> kvrDataProvider, std::string providerName,
    std::string internalName, int priority)
    : _id(id),
      _kvrDataProvider(std::move(kvrDataProvider)),
      _providerPriority(priority),
      _providerName(std::move(providerName)),
      _internalName(std::move(internalName)) {
    ReadMeta();
}

AdditionalLocalizationProviderKvrBinary::AdditionalLocalizationProviderKvrBinary(
    core::QuilId id, std::shared_ptr<IAlpkvKvrDataProvider> kvrDataProvider, std::string providerName,
    std::string internalName, const std::string& currentLanguage, int priority)
    : AdditionalLocalizationProviderKvrBinary(id, std::move(kvrDataProvider), std::move(providerName),
                                              std::move(internalName), priority) {
    // The delegated constructor has already read the meta, which the language look-up needs.
    SetLanguageCode(currentLanguage);
}

void AdditionalLocalizationProviderKvrBinary::SetLanguageCode(const std::string& languageCode) {
    // ReadMeta has already reported why the pack is unusable.
    if (!IsInitialized()) return;
    const std::optional<size_t> index = FindFile(languageCode);
    // With files for {en} and {de, at}, going from "de" to "at" finds index 1 both times and keeps
    // the decoded file. Testing index first stops an unknown code from matching an empty current
    // index.
    if (index && (index == _currentFileIndex || TrySelectLanguage(*index))) return;
    Report(invalid_value, languageCode, "Can't find required language code to set");
    // The first file has just failed, so falling back to it would only repeat the failure.
    if (index == 0) {
        _isDefaultBroken = true;
    } else {
        FallBackToDefault();
    }
}

std::optional<std::string> AdditionalLocalizationProviderKvrBinary::TryGetValue(const std::string& key) {
    // Loads the first file lazily when no language has been selected, or after SetUnselected.
    if (!_currentFileIndex && !_isDefaultBroken) FallBackToDefault();
    if (_currentStringFile) return Find(_currentStringFile->translations, key);
    // A pack in hash mode holds no key text, so the key is hashed for the search.
    if (_currentHashFile) return Find(_currentHashFile->translations, net::HashValue::Hash(key));
    return std::nullopt;
}

void AdditionalLocalizationProviderKvrBinary::SetUnselected() {
    _currentFileIndex.reset();
    _currentHashFile.reset();
    _currentStringFile.reset();
}

void AdditionalLocalizationProviderKvrBinary::ReadMeta() {
    std::string message;
    const std::optional<Bytes> bytes = _kvrDataProvider->TryGetKvrData(kAlpkvMainMetaHash, message);
    if (!bytes) return Report(no_data, kMetaObject, "Can't read main meta bytes from kvr. message: '" + message + "'");
    if (bytes->empty()) return Report(no_data, kMetaObject, "null/empty main meta bytes from kvr");

    std::optional<AlpkvMainMetaModel> meta = AlpkvSerializer::TryDeserialize<AlpkvMainMetaModel>(*bytes, &message);
    if (!meta) return Report(parse_error, kMetaObject, message);
    if (meta->files.empty()) return Report(invalid_value, kMetaObject, "null/empty loc files array");
    // Stored only after every check has passed; until then the file list is empty and FindFile
    // finds nothing.
    _meta = std::move(*meta);
    _filesCount = static_cast<int>(_meta.files.size());
    _isInitialized = true;
    _keyMode = _meta.keyMode;
}

std::optional<size_t> AdditionalLocalizationProviderKvrBinary::FindFile(const std::string& languageCode) const {
    for (size_t index = 0; index < _meta.files.size(); ++index) {
        if (std::ranges::count(_meta.files[index].supportedLanguages, languageCode) > 0) return index;
    }
    return std::nullopt;
}

bool AdditionalLocalizationProviderKvrBinary::TrySelectLanguage(size_t index) {
    // Clearing first means that a failure cannot leave the previous language's texts in use. The
    // test after decoding also depends on both files being empty here. The index must be within
    // the file list: callers pass a FindFile result, or 0 once the meta is known to list a file.
    SetUnselected();
    const uint32_t hash = _meta.files[index].hashToData;
    // Names the file in reports: index 2 with hash 1234 gives "2:1234", and a decoding failure
    // with string keys gives "2:1234:s".
    const std::string object = fmt::format("{0}:{1}", index, hash);
    std::string message;
    const std::optional<Bytes> bytes = _kvrDataProvider->TryGetKvrData(hash, message);
    if (!bytes) {
        Report(no_data, object, "Can't read loc file bytes from kvr. message: '" + message + "'");
        return false;
    }

    const bool hasStringKeys = _keyMode == AlpkvKeyMode::String;
    if (hasStringKeys) {
        _currentStringFile = AlpkvSerializer::TryDeserialize<AlpkvFileContentModelString>(*bytes, &message);
    } else {
        _currentHashFile = AlpkvSerializer::TryDeserialize<AlpkvFileContentModelHash>(*bytes, &message);
    }
    if (!_currentStringFile && !_currentHashFile) {
        Report(parse_error, object + (hasStringKeys ? ":s" : ":h"), message);
        return false;
    }
    // Set last, so an index is present only together with a decoded file.
    _currentFileIndex = index;
    return true;
}

void AdditionalLocalizationProviderKvrBinary::FallBackToDefault() {
    // The flag is not cleared again, but it holds back look-ups only: SetLanguageCode can still
    // load a file.
    if (!TrySelectLanguageDefault()) _isDefaultBroken = true;
}

void AdditionalLocalizationProviderKvrBinary::Report(HandledExceptionReason reason, std::string_view object,
                                                     std::string_view message) const {
    LocalizationAnalytics::Ghe(_id.ToStringDotted(), reason, object, message);
}

}  // namespace veltrix::localization
