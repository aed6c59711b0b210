/*
 * Converts JSON values into the plain types that configuration readers ask for, and lays remote
 * JSON over defaults. Each Read chooses its conversion by the JSON type and refuses by throwing
 * std::invalid_argument before it assigns, so a refused value leaves the caller's variable
 * unchanged. The integer overloads share ReadInteger, and float goes through double.
 */
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "platform/config/IConfigController.h"

namespace veltrix::platform::config_value {
namespace {

[[noreturn]] void Refuse(const Json& json, std::string_view type) {
    throw std::invalid_argument(fmt::format("Cannot convert {} to {}", json.dump(), type));
}

// Each accepted source becomes an int64_t first and is then checked against the range of T:
// 3000000000 fits uint32_t but is refused for int32_t, and -1 is refused for uint32_t. Null,
// objects and arrays leave the number empty and are refused as well.
template <class T>
T ReadInteger(const Json& json) {
    std::optional<int64_t> number;
    if (json.is_boolean()) {
        number = json.get<bool>();
    } else if (json.is_number_float()) {
        // Going through text avoids casting a double beyond the int64_t range, which would be
        // undefined. 2.7 is rounded to 3 and read from "3".
        number = ParseInt64(fmt::format("{:.0f}", Round(json.get<double>())));
    } else if (json.is_number() || json.is_string()) {
        number = ParseInt64(json.is_string() ? json.get<std::string>() : json.dump());
    }
    if (!number || !std::in_range<T>(*number)) Refuse(json, "an integer");
    return static_cast<T>(*number);
}

}  // namespace

void Read(const Json& json, bool& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number()) {
        value = json.get<double>() != 0;
    } else {
        // Null, objects and arrays become an empty word and are refused. The text "TRUE" is
        // accepted, but the text "1" is not, although the number 1 is.
        const std::string word = json.is_string() ? ToLower(Trim(json.get<std::string>())) : "";
        if (word != "true" && word != "false") Refuse(json, "a flag");
        value = word == "true";
    }
}

void Read(const Json& json, int32_t& value) {
    value = ReadInteger<int32_t>(json);
}

void Read(const Json& json, uint32_t& value) {
    value = ReadInteger<uint32_t>(json);
}

void Read(const Json& json, int64_t& value) {
    value = ReadInteger<int64_t>(json);
}

void Read(const Json& json, double& value) {
    std::optional<double> number;
    if (json.is_boolean()) number = json.get<bool>();
    if (json.is_number()) number = json.get<double>();
    if (json.is_string()) number = ParseDouble(json.get<std::string>());
    if (!number) Refuse(json, "a number");
    value = *number;
}

void Read(const Json& json, float& value) {
    double number = 0;
    Read(json, number);
    // 1e39 is a valid double but too large for a float, and casting it would be undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) Refuse(json, "a number");
    value = static_cast<float>(number);
}

void Read(const Json& json, std::string& value) {
    if (json.is_structured()) Refuse(json, "a text");
    if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_boolean()) {
        value = FormatValue(json.get<bool>());
    } else if (json.is_number_float()) {
        value = FormatValue(json.get<double>());
    } else {
        value = json.is_null() ? "" : json.dump();
    }
}

// Changes `defaults` in place. {"a":1,"b":[1,2]} merged with {"b":[2,3],"c":null} gives
// {"a":1,"b":[1,2,3]}: 2 is already there, 3 is appended and c is skipped. Where the two types
// differ, the remote value replaces the default.
void Merge(Json& defaults, const Json& remote) {
    if (remote.is_null()) return;
    if (defaults.is_object() && remote.is_object()) {
        for (const auto& [key, value] : remote.items()) {
            // Tested before defaults[key], which would add a null entry for a missing key. A new
            // key with a real value starts as that null and is then overwritten by the last
            // branch.
            if (!value.is_null()) Merge(defaults[key], value);
        }
    } else if (defaults.is_array() && remote.is_array()) {
        for (const Json& item : remote) {
            if (std::find(defaults.begin(), defaults.end(), item) == defaults.end()) defaults.push_back(item);
        }
    } else {
        defaults = remote;
    }
}

}  // namespace veltrix::platform::config_value
