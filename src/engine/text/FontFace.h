#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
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

/// One font file. Lengths are in ems.
class FontFace {
public:
    /// An installed face, whose style the font catalog has read already. The file is opened when its glyphs or
    /// metrics are first asked for: the game names every style of its families at start and draws with a few, and
    /// each open face keeps its file mapped. One that turns out unusable has no glyphs.
    static std::shared_ptr<FontFace> Installed(std::string path, int index, std::string family, int weight,
                                               bool italic);
    /// Null when the bytes are no usable font.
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
    float Ascent() const { return Opened()._ascent; }
    float Descent() const { return Opened()._descent; }
    float CapHeight() const { return Opened()._capHeight; }

    /// 0 when the face lacks the character.
    uint32_t GlyphOf(char32_t character) const;
    float AdvanceOf(uint32_t glyph) const;
    /// Glyphs from left to right, kerned and with marks placed.
    std::vector<FaceGlyph> Shape(std::u32string_view text, bool ligatures) const;

    /// Null for an installed face that turned out unusable.
    FT_FaceRec_* Native() const;

private:
    FontFace();

    /// Takes over the blob; false when it holds no usable font.
    bool Open(hb_blob_t* blob, int index);
    /// Opens an installed face's file once, on whichever thread asks first.
    const FontFace& Opened() const;
    void ReadMetrics();

    std::shared_ptr<FT_LibraryRec_> _library;
    /// Where an installed face's file lies, until it is opened.
    std::string _path;
    int _index = 0;
    mutable std::once_flag _opening;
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
