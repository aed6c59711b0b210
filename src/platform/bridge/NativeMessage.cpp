/*
 * Reads single members out of a message's JSON, parsing the text anew at each call.
 */
#include "platform/bridge/NativeMessage.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"

namespace veltrix::platform {
namespace {

Json Member(const std::string& data, const char* key) {
    const Json json = engine::TryParseJson(data);
    // A missing key gives a null value, which fails the callers' type checks.
    return json.is_object() ? json.value(key, Json()) : Json();
}

}  // namespace

std::string NativeMessage::Text(const char* key) const {
    const Json member = Member(_data, key);
    return member.is_string() ? member.get<std::string>() : "";
}

int64_t NativeMessage::Integer(const char* key) const {
    const Json member = Member(_data, key);
    // A fraction such as 5.0 is no integer and reads as 0.
    return member.is_number_integer() ? member.get<int64_t>() : 0;
}

bool NativeMessage::Flag(const char* key) const {
    // Only a JSON true matches; 1 and "true" do not.
    return Member(_data, key) == true;
}

}  // namespace veltrix::platform
