#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Strings.h"

namespace veltrix::test {

/// Bytes from text such as "01 CC 2A".
inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (const std::string& pair : Split(text, ' ', false))
        bytes.push_back(static_cast<uint8_t>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

/// A container around a hand-made description and content. Of its header only the description's length is true.
inline Bytes MakeContainer(const Bytes& description, uint8_t marker, const Bytes& content) {
    Bytes bytes(19, 0xEE);
    bytes[0] = 1;
    bytes[9] = static_cast<uint8_t>(description.size());
    bytes[10] = static_cast<uint8_t>(description.size() >> 8);
    bytes.insert(bytes.end(), description.begin(), description.end());
    bytes.push_back(marker);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return bytes;
}

}  // namespace veltrix::test
