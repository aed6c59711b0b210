#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace veltrix::core {

/// One of the standard folders.
enum class FileDataType { GameSave = 0, GameContent = 1, OpsSave = 2, OpsContent = 3 };

/// Throws `std::invalid_argument` for an unknown type.
std::string GetPathForDataType(FileDataType dataType);

/// Byte blobs by key. No operation throws.
class IBinaryDataProvider {
public:
    virtual ~IBinaryDataProvider() = default;

    /// Nothing when it is missing or cannot be read.
    virtual std::optional<Bytes> GetData(const std::string& key) const = 0;
    virtual bool SaveData(const std::string& key, ByteView data) = 0;
    /// True also when there was none, as long as its folder exists.
    virtual bool RemoveData(const std::string& key) = 0;
    /// The key's full path; empty for a key that would leave the folder.
    virtual std::string GetSaveKey(const std::string& key) const = 0;
};

/// One file for each key, replaced atomically. Keys may name subfolders but never leave the provider's own.
class FileBinaryDataProvider final : public Object, public IBinaryDataProvider {
public:
    /// Creates no folder. Throws `UnsafePathException` for a subfolder outside the root.
    FileBinaryDataProvider(FileDataType dataType, const std::string& subfolder);

    std::optional<Bytes> GetData(const std::string& key) const override;
    bool SaveData(const std::string& key, ByteView data) override;
    bool RemoveData(const std::string& key) override;
    std::string GetSaveKey(const std::string& key) const override;

    const std::string& Folder() const { return _path; }

private:
    std::string _path;
};

}  // namespace veltrix::core
