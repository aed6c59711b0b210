/*
 * Keeps each value as an enciphered file, on top of FileDataProvider, which turns keys into paths
 * and then calls StoreAt and LoadAt. The constructor decides once whether the folder lies among
 * the shipped assets; from then on that flag turns deletions and writes into silent no-ops while
 * reads go on. Only the text is stored, so the kind of a loaded value is the one the reader asked
 * for.
 */
#include "core/data/EncryptedFileDataProvider.h"

#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Log.h"

namespace veltrix::core {

namespace {

bool IsAmongShippedAssets(const std::string& folder) {
    // The added slashes make the match end at a folder boundary: "/assets2/" does not start with
    // "/assets/", while the root itself still matches.
    return (Path::GetFullPath(folder) + '/').starts_with(Path::GetFullPath(BuiltInAssets::Root().string()) + '/');
}

/// Gives `prepath` once the providers, which come before it, have been checked.
std::string AfterProviders(const IJsonProvider* json, const ICryptoProvider* crypto, std::string prepath) {
    // The base class is built before the members and the constructor body, so the check has to run
    // inside the base's argument to come ahead of its own check of prepath.
    if (!json) throw std::invalid_argument("jsonProvider");
    if (!crypto) throw std::invalid_argument("cryptoProvider");
    return prepath;
}

}  // namespace

EncryptedFileDataProvider::EncryptedFileDataProvider(std::shared_ptr<const IJsonProvider> jsonProvider,
                                                     std::shared_ptr<const ICryptoProvider> cryptoProvider,
                                                     std::string prepath, std::string extension)
    : FileDataProvider(AfterProviders(jsonProvider.get(), cryptoProvider.get(), std::move(prepath)),
                       std::move(extension)),
      _jsonProvider(std::move(jsonProvider)),
      _cryptoProvider(std::move(cryptoProvider)),
      _isStreaming(IsAmongShippedAssets(Prepath())) {}

void EncryptedFileDataProvider::Delete(const std::string& key) {
    if (!_isStreaming) FileDataProvider::Delete(key);
}

void EncryptedFileDataProvider::DeleteAll() {
    if (!_isStreaming) FileDataProvider::DeleteAll();
}

void EncryptedFileDataProvider::StoreAt(const std::string& fullPath, const DataValue& value) {
    if (_isStreaming) return;
    try {
        // The enciphering is inside the try as well, so its standard exceptions are logged like a
        // failed write and the caller sees no error.
        File::WriteAtomically(fullPath, _cryptoProvider->EncryptString(value.text));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

std::optional<DataValue> EncryptedFileDataProvider::LoadAt(const std::string& fullPath, DataKind kind) {
    try {
        return DataValue{kind, _cryptoProvider->DecryptString(File::ReadAllBytes(fullPath))};
    } catch (const FileException&) {
        return std::nullopt;
    }
}

}  // namespace veltrix::core
