#pragma once

#include <filesystem>

#include "engine/base/Json.h"

namespace veltrix::desktop {

/// The shipped remote configuration, with the file `overrides` (if any) merged over it. Throws `std::runtime_error`,
/// with a one-line message for the user, when that file is missing, is no regular file of a bounded size, or holds no
/// JSON object that the game can read.
Json LoadRemoteConfig(const std::filesystem::path& overrides);

}  // namespace veltrix::desktop
