#pragma once

#include <memory>

#include "core/crypto/ICryptoProvider.h"
#include "core/data/FileDataProvider.h"

namespace veltrix::core {

/// Each value's text, enciphered. A failed write is logged; a file that does not decipher throws.
/// In a folder of the shipped assets it only reads.
class EncryptedFileDataProvider final : public FileDataProvider {
public:
    EncryptedFileDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider,
                              std::shared_ptr<const ICryptoProvider> cryptoProvider, std::string prepath,
                              std::string extension);

    void Delete(const std::string& key) override;
    void DeleteAll() override;

private:
    void StoreAt(const std::string& fullPath, const DataValue& value) override;
    std::optional<DataValue> LoadAt(const std::string& fullPath, DataKind kind) override;
    const IJsonProvider& JsonProvider() const override { return *_jsonProvider; }

    std::shared_ptr<const IJsonProvider> _jsonProvider;
    std::shared_ptr<const ICryptoProvider> _cryptoProvider;
    bool _isStreaming;
};

}  // namespace veltrix::core
