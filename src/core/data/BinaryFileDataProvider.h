#pragma once

#include "core/data/FileDataProvider.h"

namespace veltrix::core {

/// Each value as an image of `BinaryFormatter`. A malformed image is logged and reads as the default.
class BinaryFileDataProvider final : public FileDataProvider {
public:
    /// Creates the folder.
    explicit BinaryFileDataProvider(std::string prepath);

private:
    void StoreAt(const std::string& fullPath, const DataValue& value) override;
    /// A key's file that cannot be loaded, missing or not, is logged.
    std::optional<DataValue> LoadAt(const std::string& fullPath, DataKind kind) override;
    /// A missing file is no failure here: nothing is read and nothing logged.
    std::optional<DataValue> LoadByFullPath(const std::string& fullPath, DataKind kind) override;
};

/// The same, with each image compressed by gzip.
class CompressedBinaryFileDataProvider final : public FileDataProvider {
public:
    /// Creates no folder.
    explicit CompressedBinaryFileDataProvider(std::string prepath) : FileDataProvider(std::move(prepath)) {}

private:
    void StoreAt(const std::string& fullPath, const DataValue& value) override;
    std::optional<DataValue> LoadAt(const std::string& fullPath, DataKind kind) override;
    /// The compressed image, or nothing for a value that cannot be written (logged).
    static std::optional<Bytes> SerializeToBytes(const DataValue& value);
    /// Nothing, logged, for bytes that are no compressed image.
    static std::optional<DataValue> DeserializeBytes(ByteView bytes, DataKind kind);
};

}  // namespace veltrix::core
