#pragma once

#include <cstdint>

namespace veltrix::platform {

/// Why a failure that the game survived happened. The report carries the enumerator's name.
enum class HandledExceptionReason : int32_t {
    no_data,
    invalid_value,
    parse_error,
    converting_exception,
    no_file,
    read_exception,
    write_exception,
    download_error,
    invalid_usage,
    threading_exception,
    logic_error,
    info,
};

}  // namespace veltrix::platform
