#pragma once

#include <algorithm>
#include <concepts>
#include <stdexcept>

#include "engine/base/Enum.h"

// The extension class of enumerations used as bit flags, as free functions (see DictionaryExt.h). The signed 64-bit,
// 32-bit and unsigned 8-bit forms of `CountBits` are one template.
namespace veltrix::core {

/// Whether the two share any bit: 0 matches nothing, and a composite flag matches by one of its bits.
template <class E>
constexpr bool HasFlag(E value, E flag) {
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) != 0;
}

/// Every member, by rising unsigned value, so negative ones come last.
template <class E>
std::vector<E> GetEnumValues() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values, {}, [](E value) { return static_cast<uint64_t>(value); });
    return values;
}

/// Calls the action with each member that shares a bit with the value.
template <class E, class Function>
void DoForAllFlags(E value, Function action) {
    for (const E flag : GetEnumValues<E>()) {
        if (HasFlag(value, flag)) action(flag);
    }
}

/// The set bits among the lowest `positions`. Positions wrap at 64 for a 64-bit value and at 32 for any other.
template <std::integral T>
constexpr uint8_t CountBits(T value, uint8_t positions) {
    constexpr int width = sizeof(T) == sizeof(int64_t) ? 64 : 32;
    uint8_t count = 0;
    for (int position = 0; position < positions; ++position) {
        count += (static_cast<uint64_t>(value) >> position % width) & 1;
    }
    return count;
}

/// By its exact name; throws `std::invalid_argument` for an unknown one.
template <class E>
E ParseToEnum(std::string_view name) {
    if (const std::optional<E> value = ParseEnum<E>(name)) return *value;
    throw std::invalid_argument("Unknown enumeration name: " + std::string(name));
}

/// By its name in any letter case.
template <class E>
std::optional<E> TryParseToEnum(std::string_view name) {
    return ParseEnum<E>(name, true);
}

}  // namespace veltrix::core
