#pragma once

#include <memory>
#include <string_view>

#include "engine/text/Font.h"

namespace veltrix::engine {

/// Chooses the face for each character of text set in one font and style.
class FontFallback {
public:
    FontFallback(const Font& font, bool bold, bool italic);

    const std::shared_ptr<FontFace>& Primary() const { return _primary; }
    /// The face for the first character of `text`; what follows may ask for an emoji. Null when no font has it.
    std::shared_ptr<FontFace> FaceFor(std::u32string_view text) const;

    /// Whether the face must be thickened or slanted to pass for the style.
    bool NeedsEmbolden(const FontFace& face) const;
    bool NeedsSlant(const FontFace& face) const;

private:
    std::shared_ptr<FontFace> _primary;
    int _weight;
    bool _bold;
    bool _italic;
};

}  // namespace veltrix::engine
