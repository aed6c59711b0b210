/*
 * Writes colours as upper-case hex text, one channel at a time.
 */
#include "core/extensions/ColorExt.h"

#include <fmt/format.h>

#include "engine/base/Math.h"

namespace veltrix::core {

namespace {

std::string Hex(float channel) {
    // Two digits are the minimum, not a limit: 0 gives 00, 1.0 gives FF and 2.0 gives 1FE.
    return fmt::format("{:02X}", static_cast<uint32_t>(RoundToInt(channel * 255.0f)));
}

}  // namespace

std::string ToStringHexRGB(Color color) {
    return '#' + Hex(color.r) + Hex(color.g) + Hex(color.b);
}

std::string ToStringHexRGBA(Color color) {
    return ToStringHexRGB(color) + Hex(color.a);
}

}  // namespace veltrix::core
