#include "engine/text/FontLibraries.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>

namespace veltrix::engine {
namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "cannot load %s: %s\n", what, dlerror());
    std::abort();
}

void* Open(const char* library) {
    // Their own dependencies stay out of the global scope, so later loads do not search them.
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) Fail(library);
    return handle;
}

FontLibraryCalls Load() {
    void* harfbuzz = Open("libharfbuzz.so.0");
    void* freetype = Open("libfreetype.so.6");
    void* fontconfig = Open("libfontconfig.so.1");
    const auto libraryOf = [&](std::string_view name) {
        return name.starts_with("hb_") ? harfbuzz : name.starts_with("FT_") ? freetype : fontconfig;
    };
    FontLibraryCalls calls{};
#define VELTRIX_FONT_CALL(name)                                                          \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(libraryOf(#name), #name)); \
    if (!calls.name) Fail(#name);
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
