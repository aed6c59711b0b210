// Linked into every program, so that the sanitizers behave alike however it is started.
#include <initializer_list>

#include <dlfcn.h>

extern "C" {

const char* __asan_default_options() {
    return "malloc_context_size=12:quarantine_size_mb=64:handle_abort=1";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// System libraries that keep their caches until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\nleak:libX11\n";
}
}

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
namespace {

// The GL driver's loader keeps its caches until it is unloaded, when a window closes; a leak in a library that is
// gone names no module, so the suppressions above would miss it. Kept loaded, its leaks stay named.
[[maybe_unused]] const bool kGlDriverKept = [] {
    for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0"}) dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

}  // namespace
#endif
