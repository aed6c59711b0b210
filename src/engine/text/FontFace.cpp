/*
 * Opens font faces and looks up, measures and shapes glyphs, with HarfBuzz and FreeType reading
 * the same blob of bytes. An installed face holds only its path and style until something needs
 * its glyphs; Opened then loads it, once. A face from bytes is checked for completeness and opened
 * straight away. Measurements are given as fractions of the em. An installed face that fails to
 * open remains a valid object with usual line metrics and no glyphs.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>

#include "engine/text/FontLibraries.h"

namespace veltrix::engine {
namespace {

// Arabic fonts reserve twice the em for stacked marks, which would burst every layout made for Latin text.
constexpr float kMaxAscent = 1.05f;
constexpr float kMaxDescent = 0.35f;
// Also the least ascent that ReadMetrics accepts.
constexpr float kUsualCapHeight = 0.72f;
// What a face that turns out unusable measures: its text is drawn by fallback faces, on lines of a usual height.
constexpr float kUsualAscent = 0.95f;
constexpr float kUsualDescent = 0.25f;

// The caller makes sure that the range lies within the bytes; size is at most 4, the width of the
// result.
uint32_t ReadBigEndian(std::span<const uint8_t> bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

/// Whether every table that the directory at `at` lists lies within the bytes. The rasteriser opens a font whose
/// tail is gone and then draws its glyphs as nothing.
bool HasWholeTables(std::span<const uint8_t> bytes, size_t at) {
    constexpr size_t kDirectorySize = 12;
    constexpr size_t kRecordSize = 16;
    // The first test keeps the subtraction in the second from wrapping below zero.
    if (at > bytes.size() || bytes.size() - at < kDirectorySize) return false;
    const size_t count = ReadBigEndian(bytes, at + 4, 2);
    // Dividing the room that is left avoids a product of untested numbers: 60 bytes after the
    // start of the directory hold at most three records.
    if (count == 0 || (bytes.size() - at - kDirectorySize) / kRecordSize < count) return false;
    for (size_t i = 0; i < count; ++i) {
        const size_t record = at + kDirectorySize + i * kRecordSize;
        // Kept in 64 bits, as the sum of two 32-bit values could wrap round and pass the test.
        // Offsets count from the start of the bytes, not from the directory.
        const uint64_t offset = ReadBigEndian(bytes, record + 8, 4);
        const uint64_t length = ReadBigEndian(bytes, record + 12, 4);
        if (offset + length > bytes.size()) return false;
    }
    return true;
}

/// A font file cut short is refused whole. Formats other than these are left to the rasteriser.
bool IsWholeFontFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12) return false;
    const uint32_t tag = ReadBigEndian(bytes, 0, 4);
    switch (tag) {
        case 0x00010000:
        case HB_TAG('O', 'T', 'T', 'O'):
        case HB_TAG('t', 'r', 'u', 'e'): return HasWholeTables(bytes, 0);
        // A collection lists the offsets of its faces from byte 12 on; one face with a missing
        // table refuses the whole file.
        case HB_TAG('t', 't', 'c', 'f'): {
            const size_t faces = ReadBigEndian(bytes, 8, 4);
            // With 52 bytes there is room for at most ten offsets.
            if (faces == 0 || (bytes.size() - 12) / 4 < faces) return false;
            for (size_t i = 0; i < faces; ++i) {
                if (!HasWholeTables(bytes, ReadBigEndian(bytes, 12 + 4 * i, 4))) return false;
            }
            return true;
        }
        // The header of a compressed font gives the file's length.
        case HB_TAG('w', 'O', 'F', 'F'):
        case HB_TAG('w', 'O', 'F', '2'): return ReadBigEndian(bytes, 8, 4) == bytes.size();
        default: return true;
    }
}

std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    // Each open face holds a reference too, so FreeType shuts down only after the last of them,
    // even at exit. If the start throws, the next call tries again.
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library handle = nullptr;
        if (FontLibraries().FT_Init_FreeType(&handle) != 0)
            throw std::runtime_error("The font rasteriser could not start");
        return std::shared_ptr<FT_LibraryRec_>(handle, FontLibraries().FT_Done_FreeType);
    }();
    return library;
}

}  // namespace

FontFace::FontFace() {
    // Atomic, so that faces made on several threads get different ids; they start at 1.
    static std::atomic<uint32_t> sLastId = 0;
    _id = ++sLastId;
}

// Reads nothing from the disk: a missing or broken file shows only when the face is first used.
std::shared_ptr<FontFace> FontFace::Installed(std::string path, int index, std::string family, int weight,
                                              bool italic) {
    std::shared_ptr<FontFace> face(new FontFace);
    face->_path = std::move(path);
    face->_index = index;
    face->_family = std::move(family);
    face->_weight = weight;
    face->_isItalic = italic;
    return face;
}

std::shared_ptr<FontFace> FontFace::OpenBytes(std::span<const uint8_t> bytes) {
    if (!IsWholeFontFile(bytes)) return nullptr;
    const auto* data = reinterpret_cast<const char*>(bytes.data());
    const auto length = static_cast<unsigned>(bytes.size());
    std::shared_ptr<FontFace> face(new FontFace);
    // Open from the start: there is no file to open later.
    std::call_once(face->_opening, [] {});
    // HarfBuzz copies the bytes, so the caller may release them after this call.
    const bool isUsable =
        face->Open(FontLibraries().hb_blob_create(data, length, HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr), 0);
    // The destructor releases whatever Open had stored before it failed.
    if (!isUsable) return nullptr;
    // Bytes carry their own style.
    const auto* table = static_cast<const TT_OS2*>(FontLibraries().FT_Get_Sfnt_Table(face->_native, FT_SFNT_OS2));
    // Without this table the weight stays at the member's initial value.
    if (table) face->_weight = table->usWeightClass;
    face->_isItalic = (face->_native->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    return face;
}

const FontFace& FontFace::Opened() const {
    // Threads that arrive during the opening wait for it. A failed opening counts as done as well,
    // so the file is not tried again.
    std::call_once(_opening, [this] {
        // What it fills was unknown until now, not changed: the face is the same font throughout.
        auto& face = const_cast<FontFace&>(*this);
        if (face.Open(FontLibraries().hb_blob_create_from_file(_path.c_str()), _index)) return;
        face._ascent = kUsualAscent;
        face._descent = kUsualDescent;
        face._capHeight = kUsualCapHeight;
    });
    return *this;
}

// Takes over the blob at once, on failure too; the destructor releases it.
bool FontFace::Open(hb_blob_t* blob, int index) {
    _blob = blob;
    _library = SharedLibrary();
    hb_face_t* tables = FontLibraries().hb_face_create(blob, static_cast<unsigned>(index));
    // HarfBuzz answers an unreadable file with an empty blob rather than null, and such a face has
    // no glyphs.
    const bool hasGlyphs = FontLibraries().hb_face_get_glyph_count(tables) > 0;
    _unitsPerEm = static_cast<float>(FontLibraries().hb_face_get_upem(tables));
    _shaper = FontLibraries().hb_font_create(tables);
    // The shaper keeps its own reference to the tables.
    FontLibraries().hb_face_destroy(tables);
    if (!hasGlyphs) return false;

    unsigned length = 0;
    const auto* data = reinterpret_cast<const FT_Byte*>(FontLibraries().hb_blob_get_data(blob, &length));
    // FreeType reads from this memory without copying it, so the blob must outlive _native.
    if (FontLibraries().FT_New_Memory_Face(_library.get(), data, length, index, &_native) != 0) {
        // A null _native is how the other methods recognise an unusable face, even though _shaper
        // is set by now.
        _native = nullptr;
        return false;
    }
    ReadMetrics();
    return true;
}

FontFace::~FontFace() {
    // Goes before the blob whose bytes it reads. The reference to the library is a member and so
    // is dropped only after this body.
    if (_native) FontLibraries().FT_Done_Face(_native);
    if (_shaper) FontLibraries().hb_font_destroy(_shaper);
    if (_blob) FontLibraries().hb_blob_destroy(_blob);
}

void FontFace::ReadMetrics() {
    hb_font_extents_t extents{};
    FontLibraries().hb_font_get_h_extents(_shaper, &extents);
    // An ascender of 3000 in an em of 2048 would be 1.46 and is cut to 1.05.
    _ascent = std::clamp(static_cast<float>(extents.ascender) / _unitsPerEm, kUsualCapHeight, kMaxAscent);
    // Descenders are negative below the baseline, hence the sign: -500 in an em of 1000 gives 0.5,
    // cut to 0.35.
    _descent = std::clamp(static_cast<float>(-extents.descender) / _unitsPerEm, 0.0f, kMaxDescent);
    _capHeight = kUsualCapHeight;
    const auto* table = static_cast<const TT_OS2*>(FontLibraries().FT_Get_Sfnt_Table(_native, FT_SFNT_OS2));
    // The table has a cap height only from version 2 on; 1456 in an em of 2048 gives 0.71.
    if (table && table->version >= 2 && table->sCapHeight > 0) _capHeight = table->sCapHeight / _unitsPerEm;
}

FT_FaceRec_* FontFace::Native() const {
    return Opened()._native;
}

bool FontFace::IsColor() const {
    const FT_Face native = Native();
    // Both are required, so a colour font without fixed bitmap sizes does not count here.
    return native && FT_HAS_COLOR(native) && FT_HAS_FIXED_SIZES(native);
}

uint32_t FontFace::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Native must come first, because it opens the face and thereby sets _shaper.
    return Native() && FontLibraries().hb_font_get_nominal_glyph(_shaper, character, &glyph) ? glyph : 0;
}

float FontFace::AdvanceOf(uint32_t glyph) const {
    if (!Native()) return 0;
    return static_cast<float>(FontLibraries().hb_font_get_glyph_h_advance(_shaper, glyph)) / _unitsPerEm;
}

std::vector<FaceGlyph> FontFace::Shape(std::u32string_view text, bool ligatures) const {
    if (!Native()) return {};
    // Without ligatures every letter keeps a glyph of its own, which spacing and carets need.
    static constexpr std::array<hb_feature_t, 3> kNoLigatures{{
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(FontLibraries().hb_buffer_create(),
                                                                            FontLibraries().hb_buffer_destroy);
    const auto length = static_cast<int>(text.size());
    // Each character's cluster is its index in the text, which is read back below.
    FontLibraries().hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0,
                                        length);
    FontLibraries().hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    FontLibraries().hb_buffer_set_language(buffer.get(), FontLibraries().hb_language_from_string("und", -1));
    FontLibraries().hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in only what is still unset, here the script; the direction and language set above
    // stay.
    FontLibraries().hb_buffer_guess_segment_properties(buffer.get());
    // A count of zero leaves the font's default features on.
    FontLibraries().hb_shape(_shaper, buffer.get(), kNoLigatures.data(), ligatures ? 0 : kNoLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = FontLibraries().hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = FontLibraries().hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<FaceGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // A ligature is one glyph for several characters and carries the index of the first: "fi"
        // drawn as one glyph gives character 0.
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = infos[i].cluster,
                          .advance = static_cast<float>(positions[i].x_advance) / _unitsPerEm,
                          .offsetX = static_cast<float>(positions[i].x_offset) / _unitsPerEm,
                          .offsetY = static_cast<float>(positions[i].y_offset) / _unitsPerEm});
    }
    return glyphs;
}

}  // namespace veltrix::engine
