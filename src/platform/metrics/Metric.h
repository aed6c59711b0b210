#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace veltrix::platform {

/// How long a counter keeps its value.
enum class MetricType : uint8_t { Session, SessionNs, Lifetime };

enum class MetricValueType : uint8_t { Int, Float, String };

/// The declaration of one counter of the native metrics module.
struct Metric {
    std::string key;
    std::string value;
    MetricValueType valueType = MetricValueType::Int;
    MetricType metricType = MetricType::Session;

    /// A bool becomes the integer 1 or 0.
    template <class T>
    static Metric Create(std::string key, const T& value, MetricType type) {
        if constexpr (std::is_same_v<T, bool>) {
            return Create(std::move(key), value ? 1 : 0, type);
        } else {
            // A character is text: counted as an integer it went bare into the JSON and broke the array.
            constexpr bool isChar = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> ||
                                    std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
                                    std::is_same_v<T, char32_t>;
            constexpr auto valueType = std::is_integral_v<T> && !isChar ? MetricValueType::Int
                                       : std::is_floating_point_v<T>    ? MetricValueType::Float
                                                                        : MetricValueType::String;
            return {std::move(key), fmt::to_string(value), valueType, type};
        }
    }
};

}  // namespace veltrix::platform
