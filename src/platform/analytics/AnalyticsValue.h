#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Enum.h"

namespace veltrix::platform {

/// A text that may be absent; write `{}` for none.
using OptionalText = std::optional<std::string_view>;

/// A parameter's value, already written as JSON. Numbers and flags are bare, all else is quoted: an enumerator by its
/// name, a date as "03/14/2026 12:00:00", nothing as the empty text.
class AnalyticsValue {
public:
    AnalyticsValue(std::nullptr_t = nullptr) : AnalyticsValue(std::string_view()) {}
    AnalyticsValue(std::string_view text);
    AnalyticsValue(const std::string& text) : AnalyticsValue(std::string_view(text)) {}
    AnalyticsValue(const char* text) : AnalyticsValue(std::string_view(text ? text : "")) {}
    AnalyticsValue(char character) : AnalyticsValue(std::string_view(&character, 1)) {}
    AnalyticsValue(std::same_as<bool> auto flag) : _json(flag ? "true" : "false") {}
    AnalyticsValue(float number);
    AnalyticsValue(double number);
    AnalyticsValue(DateTime date);

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    AnalyticsValue(T number) : _json(std::to_string(number)) {}

    template <class T>
        requires std::is_enum_v<T>
    AnalyticsValue(T value) : AnalyticsValue(EnumName(value)) {}

    template <class T>
    AnalyticsValue(const std::optional<T>& value) : AnalyticsValue(value ? AnalyticsValue(*value) : AnalyticsValue()) {}

    const std::string& JsonText() const { return _json; }

private:
    std::string _json;
};

/// The text without backspaces, tabs, line breaks, double quotes and backslashes.
std::string RemoveInvalidJsonFieldSymbols(std::string_view text);

}  // namespace veltrix::platform
