/*
 * Cuts UTF-8 text to a number of code points from either end, by counting the bytes that begin
 * one.
 */
#include "liveops/events/StringExt.h"

namespace veltrix::events {

namespace {

bool StartsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx, so every other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string StringExt::Truncate(std::string_view text, int maxLength, bool trimFromEnd) {
    const size_t count = static_cast<size_t>(maxLength < 1 ? kDefaultMaxLength : maxLength);
    if (trimFromEnd) {
        size_t at = text.size();
        for (size_t taken = 0; at > 0 && taken < count;) {
            if (StartsCharacter(text[--at])) ++taken;
        }
        return std::string(text.substr(at));
    }
    size_t at = 0;
    for (size_t taken = 0; at < text.size(); ++at) {
        // The break comes on the first byte after the last kept character: "aéb" with count 2
        // stops at byte 3.
        if (StartsCharacter(text[at]) && taken++ == count) break;
    }
    return std::string(text.substr(0, at));
}

}  // namespace veltrix::events
