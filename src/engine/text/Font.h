#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::engine {

class Font;
class FontFace;

using FontPtr = std::shared_ptr<const Font>;

enum class FontWeight {
    Light = 300,
    Regular = 400,
    Medium = 500,
    SemiBold = 600,
    Bold = 700,
    Heavy = 800,
    Black = 900
};

/// An immutable typeface. Characters that it lacks come from Inter, Noto Sans Arabic, the colour emoji and then any
/// installed font, each in the nearest weight.
class Font {
public:
    static constexpr std::string_view kDefaultFamily = "Inter";
    static constexpr std::string_view kArabicFamily = "Noto Sans Arabic";
    static constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
    static constexpr std::string_view kIconFamily = "Material Icons";

    /// Inter, or the nearest installed font. Throws when the machine has no fonts at all.
    static FontPtr Default(FontWeight weight = FontWeight::Regular, bool italic = false);
    /// An installed family in its nearest style; null when the family is not installed.
    static FontPtr System(std::string_view family, FontWeight weight = FontWeight::Regular, bool italic = false);
    /// A TrueType or OpenType file; null when the bytes are not one.
    static FontPtr FromBytes(std::string name, ByteView bytes);

    Font(std::string name, std::shared_ptr<FontFace> face);

    /// The same typeface as another asset with a name of its own.
    FontPtr Renamed(std::string name) const;

    const std::string& Name() const { return _name; }
    /// Whether this very font has the character, fallbacks aside.
    bool HasCharacter(char32_t character) const;
    const std::shared_ptr<FontFace>& Face() const { return _face; }

private:
    std::string _name;
    std::shared_ptr<FontFace> _face;
};

}  // namespace veltrix::engine
