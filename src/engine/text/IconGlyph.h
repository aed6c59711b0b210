#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace veltrix::engine {

class FontFace;

/// A glyph of the icon font. It fills the em square that stands on the baseline.
struct IconGlyph {
    std::shared_ptr<FontFace> face;
    uint32_t glyph = 0;
};

std::optional<IconGlyph> FindIconGlyph(std::string_view name);

}  // namespace veltrix::engine
