#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// Keeps keys in the order written. Sources that look inside one include <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::ordered_json;

}  // namespace veltrix::engine
