/*
 * Reads typed values out of parsed JSON, with Field feeding the readers of single values and
 * lists. Since a missing key comes back as null, each reader decides on its own what null means.
 */
#include "levels/description/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"

namespace veltrix::levels::json {
namespace {

// Quotes the value of a number but only the type of anything else, which keeps long texts and
// whole objects out of the message.
std::invalid_argument Unexpected(std::string_view expected, const Json& found) {
    return std::invalid_argument(
        fmt::format("expected {}, found {}", expected, found.is_number() ? found.dump() : found.type_name()));
}

}  // namespace

Json Parse(std::string_view text) {
    return engine::ParseJson(text);
}

const Json& Field(const Json& object, const char* key) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json missing;
    if (!object.is_object()) throw Unexpected(fmt::format("an object with \"{}\"", key), object);
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

// The span points into the array, which must outlive it.
std::span<const Json> Items(const Json& array) {
    if (array.is_null()) return {};
    if (!array.is_array()) throw Unexpected("an array", array);
    return array.get_ref<const Json::array_t&>();
}

int32_t Integer(const Json& value) {
    if (value.is_null()) return 0;
    // A double holds every 32-bit integer exactly, whichever way the number was written.
    const double number = value.is_number() ? value.get<double>() : NAN;
    // Written as a negated range so that NaN, which stands for a non-number, fails too. 3.0
    // passes; 3.5 and 2147483648 are refused.
    if (!(number >= INT32_MIN && number <= INT32_MAX) || number != std::trunc(number)) {
        throw Unexpected("a 32-bit integer", value);
    }
    return static_cast<int32_t>(number);
}

std::vector<int32_t> Integers(const Json& array) {
    std::vector<int32_t> numbers;
    for (const Json& item : Items(array)) {
        // Integer would turn null into 0, which in a list could pass for a real entry.
        if (item.is_null()) throw Unexpected("a 32-bit integer", item);
        numbers.push_back(Integer(item));
    }
    return numbers;
}

std::string Text(const Json& value) {
    if (value.is_null()) return {};
    if (!value.is_string()) throw Unexpected("a string", value);
    return value.get<std::string>();
}

}  // namespace veltrix::levels::json
