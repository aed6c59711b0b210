#pragma once

#include <filesystem>

#include "engine/base/Json.h"

namespace veltrix::desktop {

/// The shipped remote configuration, with the file `overrides` (if any) merged over it. Throws `std::runtime_error`,
/// with a message for the user, when that file is missing or holds no JSON object.
Json LoadRemoteConfig(const std::filesystem::path& overrides);

}  // namespace veltrix::desktop
