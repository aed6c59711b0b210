#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/TextStyle.h"

namespace veltrix::engine {

/// Stands in the text for a sprite or an icon.
inline constexpr char32_t kInlineObject = U'\uFFFC';

/// What the tags in force say about a stretch of text.
struct TagState {
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    float alpha = 1;
    std::optional<HorizontalAlignment> alignment;
};

/// Characters that share their looks, or one sprite or icon.
struct TextSpan {
    enum class Kind { Text, Sprite, Icon };

    Kind kind = Kind::Text;
    size_t first = 0;
    size_t count = 0;
    TagState state;
    /// Of the sprite or icon.
    std::string name;
};

struct RichText {
    std::u32string characters;
    std::vector<TextSpan> spans;
};

/// Takes the tags out of a text. Unknown and malformed tags stay as text; a closing tag with nothing open is dropped.
RichText ParseRichText(std::string_view text, const TagState& base);

/// The text as one span, tags and all.
RichText PlainRichText(std::string_view text, const TagState& base);

}  // namespace veltrix::engine
