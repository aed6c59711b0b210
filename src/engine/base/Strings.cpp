/*
 * Handles text byte by byte where ASCII is enough, and through ICU's macros where whole characters
 * matter. The number parsers share ParseNumber, which demands that the whole trimmed text be a
 * number. ToUtf32 and Truncate both step with NextCharacter, so they agree on what counts as one
 * character.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

#include <unicode/utf8.h>

namespace veltrix::engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string ShiftRange(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte characters lie outside the ASCII letters and pass unchanged.
        if (letter >= first && letter <= last) letter += shift;
    }
    return result;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus here, so that it is refused
    // rather than read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses leftovers, as in "12px", and numbers out of range, such as 2147483648 for int32_t.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Moves the offset past one character or malformed sequence. The offset must be below the text's
// size.
char32_t NextCharacter(std::string_view text, size_t& offset) {
    UChar32 character;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return character;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ShiftRange(text, 'A', 'Z', 'a' - 'A');
}

std::string ToUpper(std::string_view text) {
    return ShiftRange(text, 'a', 'z', 'A' - 'a');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // For blank text npos is cut down to the size, so everything is removed; below, npos + 1 wraps
    // to 0 and the result is empty. The view points into the caller's text.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string> items;
    // With <=, a separator at the end still yields a last item: "a," gives "a" and "", and empty
    // text gives one empty item, unless keepEmpty is false.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (keepEmpty || end > start) items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) result += separator;
        result += items[i];
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it changes nothing. Inserted text is not searched
    // again.
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (size_t offset = 0; offset < text.size();) result += NextCharacter(text, offset);
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (char32_t character : text) {
        // Replaced beforehand because U8_APPEND_UNSAFE does not check its character.
        if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacementCharacter;
        char bytes[U8_MAX_LENGTH];
        size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, character);
        result.append(bytes, length);
    }
    return result;
}

std::string Truncate(std::string_view text, size_t count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) NextCharacter(text, end);
    return std::string(text.substr(0, end));
}

}  // namespace veltrix::engine
