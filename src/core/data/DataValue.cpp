/*
 * Holds the conversions behind DataValue::From and DataValue::As that need no template. The
 * parsing methods accept a text only as a whole and otherwise throw std::invalid_argument through
 * ThrowNot. Integers are parsed at 64 bits and then held to the limits that As passes for the
 * wanted type.
 */
#include "core/data/DataValue.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "core/text/Base64.h"
#include "engine/base/Strings.h"

namespace veltrix::core {

namespace {

// The text itself stays out of the message: it may have been stored enciphered.
[[noreturn]] void ThrowNot(std::string_view what) {
    throw std::invalid_argument(fmt::format("The stored text is not {}", what));
}

template <class Number>
Number ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so "+5" would fail without this.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached too: for an integer, "1.5" parses as 1 and stops at the dot, which
    // counts as a failure.
    if (error != std::errc() || end != text.data() + text.size()) ThrowNot("a number of the wanted type");
    return number;
}

}  // namespace

DataValue DataValue::FromReal(float value) {
    // A float keeps its own overload because widening changes the text: 0.1f gives "0.1", but as a
    // double 0.10000000149011612.
    return {DataKind::Real, fmt::to_string(value)};
}

DataValue DataValue::FromReal(double value) {
    return {DataKind::Real, fmt::to_string(value)};
}

DataValue DataValue::FromBytes(ByteView bytes) {
    return {DataKind::Bytes, '"' + Base64::Encode(bytes) + '"'};
}

Bytes DataValue::AsByteArray() const {
    // The size test also rejects a lone quote, which would pass as both front and back and make
    // the length below wrap around.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') ThrowNot("a byte array");
    return Base64::Decode(std::string_view(text).substr(1, text.size() - 2));
}

const IJsonProvider& DataValue::DefaultJsonProvider() {
    static const DocumentJsonProvider provider;
    return provider;
}

bool DataValue::AsBoolean() const {
    if (EqualsIgnoreCase(Trim(text), "True")) return true;
    if (!EqualsIgnoreCase(Trim(text), "False")) ThrowNot("a boolean");
    return false;
}

char DataValue::AsCharacter() const {
    // Not trimmed, unlike the other simple values, because a space is itself a valid character.
    if (text.size() != 1) ThrowNot("one character");
    return text.front();
}

int64_t DataValue::AsSigned(int64_t min, int64_t max) const {
    const auto number = ParseNumber<int64_t>(text);
    // For int8_t the limits are -128 and 127, so "300" throws instead of being cast to 44.
    if (number < min || number > max) ThrowNot("in the wanted type's range");
    return number;
}

uint64_t DataValue::AsUnsigned(uint64_t max) const {
    // A minus sign is not accepted for an unsigned type, so "-1" throws and does not wrap.
    const auto number = ParseNumber<uint64_t>(text);
    if (number > max) ThrowNot("in the wanted type's range");
    return number;
}

double DataValue::AsReal() const {
    return ParseNumber<double>(text);
}

}  // namespace veltrix::core
