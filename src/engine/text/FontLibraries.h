#pragma once

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <hb.h>

namespace veltrix::engine {

// The harfbuzz, FreeType and fontconfig calls that text makes, by the libraries' own names.
#define VELTRIX_FONT_CALLS(X)             \
    X(hb_blob_create)                     \
    X(hb_blob_create_from_file)           \
    X(hb_blob_destroy)                    \
    X(hb_blob_get_data)                   \
    X(hb_buffer_add_utf32)                \
    X(hb_buffer_create)                   \
    X(hb_buffer_destroy)                  \
    X(hb_buffer_get_glyph_infos)          \
    X(hb_buffer_get_glyph_positions)      \
    X(hb_buffer_guess_segment_properties) \
    X(hb_buffer_set_direction)            \
    X(hb_buffer_set_flags)                \
    X(hb_buffer_set_language)             \
    X(hb_face_create)                     \
    X(hb_face_destroy)                    \
    X(hb_face_get_glyph_count)            \
    X(hb_face_get_upem)                   \
    X(hb_font_create)                     \
    X(hb_font_destroy)                    \
    X(hb_font_get_glyph_h_advance)        \
    X(hb_font_get_h_extents)              \
    X(hb_font_get_nominal_glyph)          \
    X(hb_language_from_string)            \
    X(hb_shape)                           \
    X(FT_Done_Face)                       \
    X(FT_Done_FreeType)                   \
    X(FT_Done_Glyph)                      \
    X(FT_Get_Glyph)                       \
    X(FT_Get_Sfnt_Table)                  \
    X(FT_Glyph_Get_CBox)                  \
    X(FT_Glyph_StrokeBorder)              \
    X(FT_Glyph_To_Bitmap)                 \
    X(FT_Init_FreeType)                   \
    X(FT_Load_Glyph)                      \
    X(FT_New_Memory_Face)                 \
    X(FT_Outline_Decompose)               \
    X(FT_Outline_EmboldenXY)              \
    X(FT_Outline_Transform)               \
    X(FT_Outline_Translate)               \
    X(FT_Select_Size)                     \
    X(FT_Set_Char_Size)                   \
    X(FT_Stroker_Done)                    \
    X(FT_Stroker_New)                     \
    X(FT_Stroker_Set)                     \
    X(FcCharSetHasChar)                   \
    X(FcConfigDestroy)                    \
    X(FcConfigGetFonts)                   \
    X(FcInitLoadConfigAndFonts)           \
    X(FcPatternGetCharSet)                \
    X(FcPatternGetInteger)                \
    X(FcPatternGetString)                 \
    X(FcWeightToOpenType)

/// The font libraries and the dozen that they need are loaded when text is first laid rather than with the program:
/// the first frame shows no text, and each library loaded before it delays it.
struct FontLibraryCalls {
#define VELTRIX_FONT_CALL(name) decltype(&::name) name;
    VELTRIX_FONT_CALLS(VELTRIX_FONT_CALL)
#undef VELTRIX_FONT_CALL
};

/// Loads the libraries the first time; thread-safe. A missing one ends the program with a message, as a missing one
/// linked at start would.
const FontLibraryCalls& FontLibraries();

}  // namespace veltrix::engine
