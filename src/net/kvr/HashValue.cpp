/*
 * Turns a name into UTF-16 units and folds them, twelve at a time, into three 32-bit words that
 * Mix scrambles. The units left over and the total length go into one last round, and the third
 * word is the hash.
 */
#include "net/kvr/HashValue.h"

#include <algorithm>
#include <string>

#include "engine/base/Strings.h"

namespace veltrix::net {

namespace {

constexpr uint32_t kGoldenRatio = 0x9E3779B9;
constexpr size_t kBlockSize = 12;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToUtf32(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 becomes 0xD83D and 0xDE00: 0xF600 >> 10 is 0x3D, and the low ten bits are
            // 0x200.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

/// Adds up to four units from `start`, each whole at its byte lane: a unit above 0xFF spills into the next lane.
uint32_t Word(const std::u16string& units, size_t start) {
    uint32_t word = 0;
    for (size_t i = start; i < std::min(start + 4, units.size()); ++i) {
        // The first unit takes the lowest lane: "ab" gives 0x6261.
        word += static_cast<uint32_t>(units[i]) << (8 * (i - start));
    }
    return word;
}

}  // namespace

uint32_t HashValue::Hash(std::string_view name) {
    const std::u16string units = ToUtf16(name);
    uint32_t a = kGoldenRatio;
    uint32_t b = kGoldenRatio;
    uint32_t c = 0;
    size_t position = 0;
    for (; units.size() - position >= kBlockSize; position += kBlockSize) {
        a += Word(units, position);
        b += Word(units, position + 4);
        c += Word(units, position + 8);
        Mix(a, b, c);
    }
    // From 0 to 11 units remain, and Word gives 0 for a start past the end. This round runs even
    // with none left, so an empty name is mixed too.
    a += Word(units, position);
    b += Word(units, position + 4);
    // The lowest lane of c belongs to the length.
    c += static_cast<uint32_t>(units.size()) + (Word(units, position + 8) << 8);
    Mix(a, b, c);
    return c;
}

void HashValue::Mix(uint32_t& a, uint32_t& b, uint32_t& c) {
    // Each step uses the words just changed, so the order is part of the hash; unsigned
    // wrap-around is intended.
    a = (a - b - c) ^ (c >> 13);
    b = (b - c - a) ^ (a << 8);
    c = (c - a - b) ^ (b >> 13);
    a = (a - b - c) ^ (c >> 12);
    b = (b - c - a) ^ (a << 16);
    c = (c - a - b) ^ (b >> 5);
    a = (a - b - c) ^ (c >> 3);
    b = (b - c - a) ^ (a << 10);
    c = (c - a - b) ^ (b >> 15);
}

}  // namespace veltrix::net
