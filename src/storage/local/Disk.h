#pragma once

#include <cstdint>
#include <functional>

namespace veltrix::storage {

/// Gives the free bytes on the device. It is asked on the main thread only, and only after a write has failed.
using Disk = std::function<int64_t()>;

}  // namespace veltrix::storage
