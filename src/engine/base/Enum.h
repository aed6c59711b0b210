#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Strings.h"

namespace veltrix::engine {

/// The values in which an enumeration's names are looked for. Specialise it for one that goes beyond them.
template <class E>
struct EnumRange {
    static constexpr int min = -1;
    static constexpr int max = 63;
};

namespace detail {

// The compiler prints a template argument by its name if it has one, and as a cast otherwise.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... Offsets>
constexpr auto EnumeratorNames(std::integer_sequence<int, Offsets...>) {
    return std::array{EnumeratorName<static_cast<E>(EnumRange<E>::min + Offsets)>()...};
}

template <class E>
inline constexpr auto kEnumeratorNames =
    EnumeratorNames<E>(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>());

}  // namespace detail

template <class E>
bool IsEnumDefined(E value) {
    const auto index = static_cast<uint64_t>(value) - EnumRange<E>::min;
    return index < detail::kEnumeratorNames<E>.size() && !detail::kEnumeratorNames<E>[index].empty();
}

/// The enumerator's name as written in the code, or its number if it has none.
template <class E>
std::string EnumName(E value) {
    if (!IsEnumDefined(value)) return std::to_string(static_cast<int64_t>(value));
    return std::string(detail::kEnumeratorNames<E>[static_cast<int64_t>(value) - EnumRange<E>::min]);
}

/// Every enumerator, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int value = EnumRange<E>::min; value <= EnumRange<E>::max; ++value) {
        if (!detail::kEnumeratorNames<E>[value - EnumRange<E>::min].empty()) values.push_back(static_cast<E>(value));
    }
    return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    for (const E value : EnumValues<E>()) {
        if (ignoreCase ? EqualsIgnoreCase(EnumName(value), name) : EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace veltrix::engine
