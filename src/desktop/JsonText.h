#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace veltrix::desktop {

/// Compact JSON text. Bytes that are not UTF-8 (links and error texts can hold any) are replaced, never thrown on.
std::string ToText(const Json& value);

/// The object in `text`, or an empty one when it holds anything else. The game writes its JSON by hand, so raw
/// control characters and cut UTF-8 inside texts are put up with.
Json ObjectFromText(std::string_view text);

}  // namespace veltrix::desktop
