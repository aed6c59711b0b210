#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <variant>

#include "engine/base/DateTime.h"

namespace veltrix::engine {

/// The symbols that a culture writes numbers with; the defaults are the invariant ones.
struct NumberSymbols {
    std::string decimal = ".";
    std::string group = ",";
};

/// One argument of a composite format. Booleans read "True" and "False".
struct FormatArg {
    std::variant<int64_t, uint64_t, float, double, std::string, DateTime> value;

    FormatArg(std::signed_integral auto number) : value(int64_t{number}) {}
    FormatArg(std::unsigned_integral auto number) : value(uint64_t{number}) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(DateTime date) : value(date) {}
};

/// Formats one value: "D3", "F2", "N0", "X2", "P0", a picture such as "00", "0.##", "#,0" or "+#;-#;0", or a date
/// pattern.
std::string FormatValue(const FormatArg& value, std::string_view format = {}, const NumberSymbols& symbols = {});

/// Fills "{0}", "{1:00}" and "{0,4:F2}"; "{{" and "}}" are braces. Throws `std::invalid_argument` for a malformed
/// pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberSymbols& symbols = {});

/// For patterns that are data, such as translations; `fmt::format` serves those written in the code.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace veltrix::engine
