#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::core {

/// Base64 in the standard alphabet, with padding and without line breaks.
class Base64 {
public:
    static std::string Encode(ByteView bytes);
    /// Throws `std::invalid_argument` for any other text.
    static Bytes Decode(std::string_view text);
};

}  // namespace veltrix::core
