#pragma once

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace veltrix::engine {

/// A system library opened by name when first needed rather than with the program, so that start-up does not wait
/// for it. Its own dependencies stay out of the global scope, so later loads do not search them. It stays loaded.
/// A library that cannot be opened, or lacks a function, ends the program with the loader's words, or, where only
/// a part of the program stops without it, throws `SystemLibraryError` with them.
class SystemLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SystemLibrary {
public:
    enum class IfMissing { End, Throw };

    /// A name without a slash is looked for as the loader looks for libraries, a path is opened as it is.
    explicit SystemLibrary(const char* name, IfMissing ifMissing = IfMissing::End)
        : _handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)), _ifMissing(ifMissing) {
        if (!_handle) Fail(name);
    }

    template <class Function>
    void Resolve(const char* symbol, Function& function) const {
        function = reinterpret_cast<Function>(dlsym(_handle, symbol));
        if (!function) Fail(symbol);
    }

    /// For a function that only some builds of the library have: null where it lacks it. Its dependencies are
    /// searched too.
    template <class Function>
    Function Find(const char* symbol) const {
        return reinterpret_cast<Function>(dlsym(_handle, symbol));
    }

private:
    void Fail(const char* what) const {
        const char* reason = dlerror();
        const std::string message = std::string("cannot load ") + what + ": " + (reason ? reason : "not found");
        if (_ifMissing == IfMissing::Throw) throw SystemLibraryError(message);
        std::fprintf(stderr, "%s\n", message.c_str());
        std::abort();
    }

    void* _handle;
    IfMissing _ifMissing;
};

}  // namespace veltrix::engine
