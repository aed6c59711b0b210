#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_blob_t;
struct hb_font_t;

namespace veltrix::engine {

/// A glyph that shaping chose. Lengths are in ems.
struct FaceGlyph {
    uint32_t id = 0;
    /// Index of the first character that it stands for.
    uint32_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// One open font file. Lengths are in ems.
class FontFace {
public:
    /// Null when the file is no usable font. `family` names the installed family that has its other styles.
    static std::shared_ptr<FontFace> OpenFile(const std::string& path, int index, std::string family);
    static std::shared_ptr<FontFace> OpenBytes(std::span<const uint8_t> bytes);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// Never reused, so that cached glyphs cannot be taken for those of a later face.
    uint32_t Id() const { return _id; }
    /// Empty for a font that is not installed.
    const std::string& Family() const { return _family; }
    int Weight() const { return _weight; }
    bool IsItalic() const { return _isItalic; }
    /// Made of colour pictures rather than outlines.
    bool IsColor() const;
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float CapHeight() const { return _capHeight; }

    /// 0 when the face lacks the character.
    uint32_t GlyphOf(char32_t character) const;
    float AdvanceOf(uint32_t glyph) const;
    /// Glyphs from left to right, kerned and with marks placed.
    std::vector<FaceGlyph> Shape(std::u32string_view text, bool ligatures) const;

    FT_FaceRec_* Native() const { return _native; }

private:
    FontFace() = default;

    /// Takes over the blob.
    static std::shared_ptr<FontFace> Open(hb_blob_t* blob, int index, std::string family);
    void ReadMetrics();

    std::shared_ptr<FT_LibraryRec_> _library;
    hb_blob_t* _blob = nullptr;
    hb_font_t* _shaper = nullptr;
    FT_FaceRec_* _native = nullptr;
    std::string _family;
    uint32_t _id = 0;
    int _weight = 400;
    bool _isItalic = false;
    float _unitsPerEm = 1;
    float _ascent = 0;
    float _descent = 0;
    float _capHeight = 0;
};

}  // namespace veltrix::engine
