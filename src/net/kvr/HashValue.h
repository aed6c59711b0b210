#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::net {

/// The 32-bit name hash of Kvr packages: lookup2 over the name's UTF-16 code units.
struct HashValue {
    /// Hashes a UTF-8 name.
    static uint32_t Hash(std::string_view name);

    static void Mix(uint32_t& a, uint32_t& b, uint32_t& c);
};

}  // namespace veltrix::net
