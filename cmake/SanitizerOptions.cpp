// Linked into every program, so that the sanitizers behave alike however it is started.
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
