#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "storage/serializer/Format.h"

/// Checks that records use in their `IsSound`: bounds that every write of them keeps, so that a value past them
/// comes only from a damaged copy.
namespace veltrix::storage {

/// A share from 0 to 1; NaN is none.
inline bool IsStoredFraction(float value) {
    return std::isfinite(value) && value >= 0 && value <= 1;
}

/// A number of items of one stored collection, such as the stages of a balance, which holds at most `kMaxCount`.
constexpr bool IsStoredCount(uint64_t count) {
    return count <= kMaxCount;
}

/// An enumeration stored as its number, which this version names only up to `last`.
template <class E>
    requires std::is_enum_v<E>
constexpr bool IsStoredUpTo(E value, E last) {
    using Number = std::underlying_type_t<E>;
    return static_cast<Number>(value) <= static_cast<Number>(last);
}

}  // namespace veltrix::storage
