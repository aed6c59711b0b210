#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace veltrix::engine {

/// Reads an object's field into `value`; a missing or null field keeps the default, as the older saves leave out
/// whatever they did not know yet.
template <class T>
void ReadJsonField(const Json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found != json.end() && !found->is_null()) found->get_to(value);
}

}  // namespace veltrix::engine
