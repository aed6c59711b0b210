#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace veltrix::platform {

namespace config_value {

// Numbers, flags and texts convert into one another where the text allows it. All throw when they cannot.
void Read(const Json& json, bool& value);
void Read(const Json& json, int32_t& value);
void Read(const Json& json, uint32_t& value);
void Read(const Json& json, int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);

/// Records and lists, by their `from_json`. The caller includes <nlohmann/json.hpp>.
template <class T>
void Read(const std::same_as<Json> auto& json, T& value) {
    value = json.template get<T>();
}

/// Remote properties replace the defaults, objects merge, arrays unite, and remote nulls are ignored.
void Merge(Json& defaults, const Json& remote);

}  // namespace config_value

/// Remote configuration by key. Every read throws `QuilInitializationException` until `ConfigUpdated` was first raised.
class IConfigController {
public:
    virtual ~IConfigController() = default;

    template <class T>
    T GetConfigValue(std::string_view key, T defaultValue) const {
        T value;
        return TryGetValue(key, value) ? value : defaultValue;
    }
    std::string GetConfigValue(std::string_view key, const char* defaultValue) const {
        return GetConfigValue<std::string>(key, defaultValue);
    }

    /// False, with the type's default, for a missing key or a value that does not convert, which is also reported.
    template <class T>
    bool TryGetValue(std::string_view key, T& value) const {
        value = T{};
        return ReadValue(key, [&](const Json& json) {
            config_value::Read(json, value);
            return true;
        });
    }

    /// The key's object merged over `defaults`, for a record with `to_json` and `from_json`.
    template <class T>
    bool TryGetMergedValue(std::string_view key, T defaults, T& value) const {
        value = T{};
        return ReadValue(key, [&](const auto& remote) {
            if (!remote.is_object()) return false;
            std::remove_cvref_t<decltype(remote)> merged = defaults;
            config_value::Merge(merged, remote);
            config_value::Read(merged, value);
            return true;
        });
    }

    virtual bool IsConfigLoaded() const = 0;
    /// The whole configuration as JSON text; empty before the first.
    virtual std::string GetParamDictionaryJson() const = 0;

    /// The configuration has become usable, or a new one has arrived.
    Event<> ConfigUpdated;

protected:
    /// The answer of `read` for the key's value; false when the key is missing or `read` throws.
    virtual bool ReadValue(std::string_view key, const std::function<bool(const Json&)>& read) const = 0;
};

}  // namespace veltrix::platform
