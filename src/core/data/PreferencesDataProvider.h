#pragma once

#include <memory>

#include "core/crypto/ICryptoProvider.h"
#include "core/data/IDataProvider.h"

namespace veltrix::core {

/// Values as text in the player's preferences. An empty text counts as missing.
class PreferencesDataProvider : public Object, public IDataProvider {
public:
    explicit PreferencesDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider);

    void Delete(const std::string& key) override;
    /// Removes every preference of the application, whoever wrote it.
    void DeleteAll() override;
    bool HasKey(const std::string& key) override;
    void ForceSave() override;

private:
    void Store(const std::string& key, const DataValue& value) override;
    std::optional<DataValue> Load(const std::string& key, DataKind kind) override;
    const IJsonProvider& JsonProvider() const override { return *_jsonProvider; }

    /// The stored form of a key or a value, and back.
    virtual std::string Encode(const std::string& text) const { return text; }
    virtual std::string Decode(const std::string& stored) const { return stored; }

    std::shared_ptr<const IJsonProvider> _jsonProvider;
};

/// The same store under a type of its own, so that debug settings can be bound apart.
class DebugPrefsDataProvider final : public PreferencesDataProvider {
public:
    using PreferencesDataProvider::PreferencesDataProvider;
};

/// Preferences whose keys and values are enciphered and written as Base64.
class EncryptedPrefsDataProvider final : public PreferencesDataProvider {
public:
    EncryptedPrefsDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider,
                               std::shared_ptr<const ICryptoProvider> cryptoProvider);

private:
    std::string Encode(const std::string& text) const override;
    std::string Decode(const std::string& stored) const override;

    std::shared_ptr<const ICryptoProvider> _cryptoProvider;
};

}  // namespace veltrix::core
