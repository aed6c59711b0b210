/*
 * Fills one table of function pointers, looking up each name of VELTRIX_FONT_CALLS in the library
 * that its prefix selects. The static in FontLibraries runs the load once and hands everyone the
 * same table.
 */
#include "engine/text/FontLibraries.h"

#include <string_view>

#include "engine/base/SystemLibrary.h"

namespace veltrix::engine {
namespace {

FontLibraryCalls Load() {
    const SystemLibrary harfbuzz("libharfbuzz.so.0");
    const SystemLibrary freetype("libfreetype.so.6");
    const SystemLibrary fontconfig("libfontconfig.so.1");
    // A name with neither prefix goes to fontconfig, so calls from a fourth library would need a
    // branch here.
    const auto libraryOf = [&](std::string_view name) -> const SystemLibrary& {
        return name.starts_with("hb_") ? harfbuzz : name.starts_with("FT_") ? freetype : fontconfig;
    };
    FontLibraryCalls calls{};
#define VELTRIX_FONT_CALL(name) libraryOf(#name).Resolve(#name, calls.name);
    VELTRIX_FONT_CALLS(VELTRIX_FONT_CALL)
#undef VELTRIX_FONT_CALL
    return calls;
}

}  // namespace

const FontLibraryCalls& FontLibraries() {
    static const FontLibraryCalls calls = Load();
    return calls;
}

}  // namespace veltrix::engine
