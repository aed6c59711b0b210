/*
 * Keeps the fields in a plain vector and searches it from the front. Set never adds a second entry
 * for a name it finds, so the first match is the only one.
 */
#include "net/transport/HttpHeaders.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace veltrix::net {

// Names that differ only in case share one entry: {"A", "1"} and {"a", "2"} leave "A" with "2".
HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

void HttpHeaders::Set(std::string_view name, std::string value) {
    for (Entry& entry : _entries) {
        if (!EqualsIgnoreCase(entry.first, name)) continue;
        entry.second = std::move(value);
        return;
    }
    _entries.emplace_back(name, std::move(value));
}

// The pointer leads into the vector, so a later Set that adds a field may leave it dangling.
const std::string* HttpHeaders::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (EqualsIgnoreCase(entry.first, name)) return &entry.second;
    }
    return nullptr;
}

std::string HttpHeaders::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

bool HttpHeaders::IsToken(std::string_view name) {
    constexpr std::string_view kTokenCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
    return !name.empty() && name.find_first_not_of(kTokenCharacters) == std::string_view::npos;
}

bool HttpHeaders::IsSendable(std::string_view name, std::string_view value) {
    // Taken as a signed char, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character.
    const auto isControl = [](unsigned char character) { return character < 0x20 || character == 0x7F; };
    return IsToken(name) && std::ranges::none_of(value, isControl);
}

}  // namespace veltrix::net
