#pragma once

#include <optional>

#include "core/data/DataValue.h"

namespace veltrix::core {

/// A typed key-value settings store. Simple values are kept as invariant text and all others as JSON, for which the
/// calling source includes <nlohmann/json.hpp>. A stored value that does not convert throws.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    template <class T>
    void SetValue(const std::string& key, const T& value) {
        Store(key, DataValue::From(value, JsonProvider()));
    }

    template <class T>
    T GetValue(const std::string& key, T defaultValue = {}) {
        const std::optional<DataValue> value = Load(key, DataValue::KindOf<T>());
        return value ? value->As<T>(JsonProvider()) : defaultValue;
    }

    std::string GetValue(const std::string& key, const char* defaultValue) {
        return GetValue<std::string>(key, defaultValue);
    }

    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void ForceSave() = 0;

protected:
    virtual void Store(const std::string& key, const DataValue& value) = 0;
    /// Nothing for a missing key.
    virtual std::optional<DataValue> Load(const std::string& key, DataKind kind) = 0;
    virtual const IJsonProvider& JsonProvider() const { return DataValue::DefaultJsonProvider(); }
};

}  // namespace veltrix::core
