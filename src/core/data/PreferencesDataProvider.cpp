/*
 * Puts the typed store on top of the application's shared Preferences, with Encode and Decode as
 * the hooks between them. The base class passes texts through unchanged, and the encrypted one
 * enciphers them. Keys go through Encode as well as values, so every access by key must encode it
 * just as Store did.
 */
#include "core/data/PreferencesDataProvider.h"

#include <stdexcept>

#include "core/text/Base64.h"
#include "engine/base/Preferences.h"

namespace veltrix::core {

PreferencesDataProvider::PreferencesDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider)
    : _jsonProvider(std::move(jsonProvider)) {
    if (!_jsonProvider) throw std::invalid_argument("jsonProvider");
}

void PreferencesDataProvider::Delete(const std::string& key) {
    Preferences::DeleteKey(Encode(key));
}

void PreferencesDataProvider::DeleteAll() {
    Preferences::DeleteAll();
}

bool PreferencesDataProvider::HasKey(const std::string& key) {
    return Preferences::HasKey(Encode(key));
}

void PreferencesDataProvider::ForceSave() {
    Preferences::Save();
}

void PreferencesDataProvider::Store(const std::string& key, const DataValue& value) {
    Preferences::SetString(Encode(key), Encode(value.text));
}

std::optional<DataValue> PreferencesDataProvider::Load(const std::string& key, DataKind kind) {
    const std::string stored = Preferences::GetString(Encode(key));
    // Tested before Decode, so a missing entry is not handed to the cipher.
    if (stored.empty()) return std::nullopt;
    return DataValue{kind, Decode(stored)};
}

EncryptedPrefsDataProvider::EncryptedPrefsDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider,
                                                       std::shared_ptr<const ICryptoProvider> cryptoProvider)
    : PreferencesDataProvider(std::move(jsonProvider)), _cryptoProvider(std::move(cryptoProvider)) {
    // The base constructor has already run, so a missing jsonProvider is reported first.
    if (!_cryptoProvider) throw std::invalid_argument("cryptoProvider");
}

std::string EncryptedPrefsDataProvider::Encode(const std::string& text) const {
    // Equal texts must encipher to equal bytes, or a stored key could not be found again. Base64
    // turns those bytes into text that SetString can take.
    return Base64::Encode(_cryptoProvider->EncryptString(text));
}

std::string EncryptedPrefsDataProvider::Decode(const std::string& stored) const {
    return _cryptoProvider->DecryptString(Base64::Decode(stored));
}

}  // namespace veltrix::core
