#pragma once

#include "core/data/IDataProvider.h"

namespace veltrix::core {

/// A typed store that can also be given a file's full path in place of a key.
class IPathDataProvider : public IDataProvider {
public:
    template <class T>
    void SetValueByFullPath(const std::string& fullPath, const T& value) {
        StoreAt(fullPath, DataValue::From(value, JsonProvider()));
    }

    template <class T>
    T GetValueByFullPath(const std::string& fullPath, T defaultValue = {}) {
        const std::optional<DataValue> value = LoadByFullPath(fullPath, DataValue::KindOf<T>());
        return value ? value->As<T>(JsonProvider()) : defaultValue;
    }

protected:
    virtual void StoreAt(const std::string& fullPath, const DataValue& value) = 0;
    virtual std::optional<DataValue> LoadAt(const std::string& fullPath, DataKind kind) = 0;
    /// `LoadAt` unless a store reads a full path otherwise than a key's.
    virtual std::optional<DataValue> LoadByFullPath(const std::string& fullPath, DataKind kind) {
        return LoadAt(fullPath, kind);
    }
};

/// Base of the stores with one file for each key. A key that would leave the folder throws `UnsafePathException`.
class FileDataProvider : public Object, public IPathDataProvider {
public:
    void Delete(const std::string& key) override;
    /// Deletes the files directly inside the folder.
    void DeleteAll() override;
    bool HasKey(const std::string& key) override;
    /// Every write has already reached its file.
    void ForceSave() override {}

protected:
    /// An empty `prepath` throws `std::invalid_argument`.
    explicit FileDataProvider(std::string prepath, std::string extension = {});

    const std::string& Prepath() const { return _prepath; }

private:
    void Store(const std::string& key, const DataValue& value) override;
    std::optional<DataValue> Load(const std::string& key, DataKind kind) override;
    std::string GetPath(const std::string& key) const;

    std::string _prepath;
    std::string _extension;
};

}  // namespace veltrix::core
