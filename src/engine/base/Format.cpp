/*
 * Expands patterns with items such as "{0,8:N2}" into text and writes single values by a format.
 * `FormatList` copies literal text and passes each item to `FormatItem`, which picks the argument,
 * has `FormatValue` render it and pads the result. Numbers go through `FormatNumber`, which turns
 * their shortest text into a `Decimal` and lets `LayOut` round, pad and group its digits, for
 * letter formats and pictures alike. A malformed item or an unsupported letter throws
 * `std::invalid_argument`, and no state is kept between calls.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::engine {

namespace {

constexpr int kMaxWidth = 1000;

[[noreturn]] void ThrowMalformed(std::string_view pattern) {
    throw std::invalid_argument(fmt::format("Malformed format \"{}\"", pattern));
}

/// A number as decimal digits, so that rounding sees what a reader would: 2.675 is a half.
struct Decimal {
    bool negative = false;
    // Holds no leading zeros, so it is empty for a number below one; `LayOut` puts back as many as
    // the format wants.
    std::string whole;
    std::string fraction;

    /// From the shortest text that reads back as the number.
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative);
        const auto halves = Split(text, 'e');
        const auto parts = Split(halves[0], '.');
        whole = parts[0];
        if (parts.size() > 1) fraction = parts[1];
        // Runs even for zero places, because `Shift` also strips the leading zeros: "0.5" leaves
        // `whole` empty.
        Shift(halves.size() > 1 ? *ParseInt(halves[1]) : 0);
    }

    /// Multiplies by a power of ten.
    void Shift(int places) {
        const std::string padding(std::abs(places), '0');
        // Zeros on both sides give the point room to move either way. For 0.256 and two places the
        // digits are "0025600" with the point at 4, which gives 25 and "600".
        const std::string digits = padding + whole + fraction + padding;
        const size_t point = padding.size() + whole.size() + places;
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
        whole.erase(0, whole.find_first_not_of('0'));
    }

    /// Halves go away from zero.
    void Round(size_t places) {
        // The first dropped digit alone decides, and it must be read before the resize cuts it
        // off.
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        for (std::string* part : {&fraction, &whole}) {
            for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : *digit + 1;
            }
        }
        // A carry that outlives both parts needs a new leading digit: 9.995 at two places becomes
        // 10.00.
        if (carry) whole.insert(0, "1");
        // A negative number that rounds to nothing loses its sign, so -0.004 as "F2" reads "0.00".
        if (IsZero()) negative = false;
    }

    bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }
};

struct DigitLayout {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = 0;
    bool grouped = false;
};

// Gives the digits without a sign. It rounds the caller's `number` in place, so callers read
// `negative` only afterwards.
std::string LayOut(Decimal& number, DigitLayout layout, const NumberSymbols& symbols) {
    number.Round(layout.maxFraction);
    std::string text = fmt::format("{:0>{}}", number.whole, layout.minWhole);
    // Works from the right, so an insertion does not move the places still to come: 1234567 is
    // split at 4, then at 1. `at` is signed because it starts below zero for short numbers.
    for (int at = static_cast<int>(text.size()) - 3; layout.grouped && at > 0; at -= 3) text.insert(at, symbols.group);
    // With no nonzero digit, `npos + 1` wraps to 0, and the decimal symbol is left out unless
    // `minFraction` asks for digits.
    const size_t shown = std::max(layout.minFraction, number.fraction.find_last_not_of('0') + 1);
    return shown > 0 ? text + symbols.decimal + number.fraction.substr(0, shown) : text;
}

std::string Unescape(std::string_view literal) {
    std::string text(literal);
    std::erase_if(text, [](char letter) { return letter == '\\' || letter == '\''; });
    return text;
}

// Sections stand for positive, negative and zero numbers in that order; a missing or empty one
// falls back to the first.
std::string FormatPicture(Decimal number, std::string_view format, const NumberSymbols& symbols) {
    const auto sections = Split(format, ';');
    const size_t wanted = number.IsZero() ? 2 : number.negative ? 1 : 0;
    const bool ownSection = wanted < sections.size() && !sections[wanted].empty();
    const std::string_view picture = sections[ownSection ? wanted : 0];
    // A negative section brings its own marks: -5 by "0;(0)" gives "(5)", not "-(5)".
    if (ownSection) number.negative = false;

    const size_t first = picture.find_first_of("0#.");
    // A section without placeholders is literal text, so 0 by "0;-0;none" gives "none".
    if (first == std::string_view::npos) return Unescape(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const auto parts = Split(picture.substr(first, end - first), '.');
    const std::string fraction = parts.size() > 1 ? parts[1] : "";
    const std::string whole = ReplaceAll(parts[0], ",", "");
    // The percent sign itself stays in the literal text: 0.256 by "0.#%" gives "25.6%".
    if (picture.find('%') != std::string_view::npos) number.Shift(2);

    // Places are required from the leftmost 0 of the whole part and up to the last 0 of the
    // fraction: "#00.0##" wants two whole digits and one to three decimals.
    const std::string digits = LayOut(number,
                                      {.minWhole = whole.size() - std::min(whole.find('0'), whole.size()),
                                       .minFraction = fraction.rfind('0') + 1,
                                       .maxFraction = fraction.size(),
                                       .grouped = whole != parts[0]},
                                      symbols);
    return (number.negative ? "-" : "") + Unescape(picture.substr(0, first)) + digits + Unescape(picture.substr(end));
}

template <class Number>
std::string FormatNumber(Number value, std::string_view format, const NumberSymbols& symbols) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string shortest = fmt::format("{}", value);
    if (format.empty() || format == "G" || format == "R") return ReplaceAll(shortest, ".", symbols.decimal);

    // `format` is not empty here, as the return above has taken that case.
    const char letter = ToUpper(format)[0];
    const std::string_view digits = format.substr(1);
    const bool standard = letter >= 'A' && letter <= 'Z' && digits.size() <= 2 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
    Decimal number(shortest);
    if (!standard) return FormatPicture(number, format, symbols);

    const size_t precision = ParseInt(digits).value_or(letter == 'D' || letter == 'X' ? 1 : 2);
    DigitLayout layout{.minFraction = precision, .maxFraction = precision, .grouped = letter != 'F'};
    if (letter == 'P') number.Shift(2);
    if (letter == 'D' && std::is_integral_v<Number>) {
        // Replaces the whole layout, which also turns off grouping and decimals: 42 as "D5" gives
        // "00042".
        layout = {.minWhole = std::max<size_t>(precision, 1)};
    } else if (letter == 'X' && std::is_integral_v<Number>) {
        const auto whole = static_cast<int64_t>(value);
        // Negative values that fit 32 bits are cut to that width, so -1 gives eight f digits
        // rather than sixteen.
        const uint64_t bits = whole < 0 && whole >= INT32_MIN ? static_cast<uint32_t>(whole) : whole;
        const std::string hex = fmt::format("{:0{}x}", bits, precision);
        return format[0] == 'X' ? ToUpper(hex) : hex;
    } else if (letter != 'F' && letter != 'N' && letter != 'P') {
        ThrowMalformed(format);
    }
    const std::string text = LayOut(number, layout, symbols);
    return (number.negative ? "-" : "") + text + (letter == 'P' ? " %" : "");
}

std::string FormatItem(std::string_view item, std::span<const FormatArg> args, const NumberSymbols& symbols) {
    // Only the first colon separates, so a format may hold more of them, as in "{0:HH:mm}".
    const size_t colon = item.find(':');
    const auto head = Split(item.substr(0, colon), ',');
    const auto index = ParseInt(head[0]);
    const auto width = head.size() > 1 ? ParseInt(head[1]) : 0;
    // The cast turns a negative index into a huge one, so a single comparison refuses both ends.
    if (!index || static_cast<size_t>(*index) >= args.size()) ThrowMalformed(item);
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) ThrowMalformed(item);

    const std::string text = FormatValue(args[*index], colon == item.npos ? "" : item.substr(colon + 1), symbols);
    // A negative width aligns left: "ab" gets its spaces after it for -5 and before it for 5.
    // Longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view format, const NumberSymbols& symbols) {
    return std::visit(
        [&]<class T>(const T& held) -> std::string {
            // Strings ignore the format; only the item's width affects them.
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return held.ToString(format.empty() ? "MM/dd/yyyy HH:mm:ss" : format);
            } else {
                return FormatNumber(held, format, symbols);
            }
        },
        value.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberSymbols& symbols) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            // Steps over the first brace of a pair and the loop over the second, so "{{0}}" gives
            // "{0}".
            result += pattern[at++];
        } else {
            // An item ends at the first closing brace, so its format cannot contain one.
            const size_t close = pattern.find('}', at);
            if (letter == '}' || close == std::string_view::npos) ThrowMalformed(pattern);
            result += FormatItem(pattern.substr(at + 1, close - at - 1), args, symbols);
            at = close;
        }
    }
    return result;
}

}  // namespace veltrix::engine
