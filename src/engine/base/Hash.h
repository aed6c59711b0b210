#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace veltrix::engine {

/// Mixes a few numbers in their order, for ids made of them: each step multiplies by the 64-bit FNV prime and takes
/// in the next number by xor, so the same numbers in another order hash otherwise.
inline size_t HashNumbers(std::initializer_list<uint32_t> numbers) {
    constexpr size_t kPrime = 0x100000001B3;
    size_t hash = 0;
    for (const uint32_t number : numbers) hash = (hash * kPrime) ^ number;
    return hash;
}

}  // namespace veltrix::engine
