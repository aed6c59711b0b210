#pragma once

#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace veltrix::engine {

/// A system library opened by name when first needed rather than with the program, so that start-up does not wait
/// for it. Its own dependencies stay out of the global scope, so later loads do not search them. It stays loaded.
/// A library that cannot be opened, or lacks a function, ends the program with the loader's words.
class SystemLibrary {
public:
    explicit SystemLibrary(const char* name) : _handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
        if (!_handle) Fail(name);
    }

    template <class Function>
    void Resolve(const char* symbol, Function& function) const {
        function = reinterpret_cast<Function>(dlsym(_handle, symbol));
        if (!function) Fail(symbol);
    }

private:
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "cannot load %s: %s\n", what, dlerror());
        std::abort();
    }

    void* _handle;
};

}  // namespace veltrix::engine
