/*
 * Turns the configuration's JSON text into typed group fields. ReadConfigGroups parses the root,
 * FillGroup finds each group's object, and ApplyProperty matches names to parameters and picks a
 * Convert overload by the type of the field. A failed conversion throws and is caught per
 * property, so one bad value does not stop the rest. Validation comes after filling and runs for
 * every group, even when nothing was read.
 */
#include "game_data/config/ConfigGroupReader.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/base/Strings.h"

namespace veltrix::game_data {

namespace {

const char* TokenTypeName(const Json& value) {
    if (value.is_object()) return "Object";
    if (value.is_array()) return "Array";
    if (value.is_string()) return "String";
    if (value.is_boolean()) return "Boolean";
    // Must come before the general number test, which is true for floats as well.
    if (value.is_number_float()) return "Float";
    return value.is_number() ? "Integer" : "Null";
}

// Dumping a string would add quotes and escapes, so its content is taken directly.
std::string ToText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// ApplyProperty catches this exception type to turn it into a report.
[[noreturn]] void ThrowConversionError(const Json& value, std::string_view target) {
    throw std::invalid_argument(fmt::format("cannot convert {} to {}", TokenTypeName(value), target));
}

/// Remote values often come as text, so "5" counts as a number.
template <class Number>
Number ToNumber(const Json& value, std::string_view target) {
    // Stays empty for booleans, nulls and text that is not a number, which then counts as not
    // fitting.
    std::optional<double> number;
    if (value.is_number()) number = value.get<double>();
    if (value.is_string()) number = ParseDouble(value.get<std::string>());
    using Limits = std::numeric_limits<Number>;
    // The range is checked before the cast, because converting an out-of-range double to an
    // integer is undefined: 256 does not fit a byte and is rejected. The lower bound is lowest,
    // since min is the smallest positive value for a float.
    const bool fits = number && *number >= Limits::lowest() && *number <= Limits::max();
    // A whole number written as a float, such as 5.0, passes for an integer field, while 2.5 does
    // not.
    if (!fits || (Limits::is_integer && *number != std::trunc(*number))) ThrowConversionError(value, target);
    return static_cast<Number>(*number);
}

void Convert(const Json& value, int32_t& field) {
    field = ToNumber<int32_t>(value, "an integer");
}

void Convert(const Json& value, uint8_t& field) {
    field = ToNumber<uint8_t>(value, "a byte");
}

void Convert(const Json& value, float& field) {
    field = ToNumber<float>(value, "a number");
}

void Convert(const Json& value, std::string& field) {
    if (value.is_structured()) ThrowConversionError(value, "a text");
    field = value.is_null() ? "" : ToText(value);
}

/// A null item stays empty, which validation then rejects.
void Convert(const Json& value, BoosterBalanceItem& item) {
    if (value.is_null()) return;
    if (!value.is_object()) ThrowConversionError(value, "an object");
    // Names match whatever their case, unknown ones are skipped and missing ones leave the item's
    // defaults.
    for (const auto& [name, property] : value.items()) {
        if (EqualsIgnoreCase(name, "type")) Convert(property, item.type);
        if (EqualsIgnoreCase(name, "buy_amount")) Convert(property, item.buyAmount);
        if (EqualsIgnoreCase(name, "buy_price")) Convert(property, item.buyPrice);
    }
}

void Convert(const Json& value, std::vector<BoosterBalanceItem>& items) {
    if (!value.is_array()) ThrowConversionError(value, "a list");
    // One element that fails to convert gives up the whole list, not just that element.
    for (const Json& element : value) Convert(element, items.emplace_back());
}

template <class T>
void Convert(const Json& value, std::optional<T>& field) {
    // Converting into a temporary keeps the old field intact if an exception is thrown halfway. A
    // null in the JSON clears the field.
    std::optional<T> converted;
    if (!value.is_null()) Convert(value, converted.emplace());
    field = std::move(converted);
}

void ApplyProperty(const std::string& name, const Json& value, ConfigGroupBase& group) {
    for (const ConfigParameter& parameter : group.Parameters()) {
        // A property that matches no parameter is ignored without a report.
        if (!EqualsIgnoreCase(name, parameter.key)) continue;
        try {
            std::visit([&](auto* field) { Convert(value, *field); }, parameter.field);
        } catch (const std::invalid_argument& error) {
            group.ReportParseError(fmt::format("{} = {} parse failed: {}", name, ToText(value), error.what()));
        }
    }
}

void FillGroup(const Json& root, const char* key, ConfigGroupBase& group) {
    // The group key must match exactly, unlike the property names inside the group. A missing
    // group simply keeps its values.
    const auto found = root.find(key);
    if (found == root.end()) return;
    if (!found->is_object()) {
        group.ReportParseError(fmt::format("Expected object for key '{}', got {}", key, TokenTypeName(*found)));
        return;
    }
    for (const auto& [name, value] : found->items()) ApplyProperty(name, value, group);
}

}  // namespace

bool ReadConfigGroups(std::string_view json, std::span<const KeyedConfigGroup> groups) {
    // Empty text stands for an empty object, so it counts as success and leaves the groups as they
    // were before validation.
    const Json root = json.empty() ? Json::object() : engine::TryParseJson(json, engine::JsonTooDeep::Drop);
    for (const auto& [key, group] : groups) {
        if (root.is_object()) FillGroup(root, key, group);
        group.Validate();
    }
    return root.is_object();
}

}  // namespace veltrix::game_data
