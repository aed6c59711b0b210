#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

// Strict reads of JSON from outside. A missing or null field gives its default; a wrong type throws.
namespace veltrix::levels::json {

/// Also refuses nesting so deep that handling it could exhaust the stack.
Json Parse(std::string_view text);

/// Null when the key is missing. Throws if `object` is not one.
const Json& Field(const Json& object, const char* key);

std::span<const Json> Items(const Json& array);
int32_t Integer(const Json& value);
std::vector<int32_t> Integers(const Json& array);
std::string Text(const Json& value);

}  // namespace veltrix::levels::json
