#pragma once

#include <string>
#include <vector>

#include "engine/base/Namespace.h"

namespace veltrix::engine {

/// What went wrong without stopping the game: missing content and swallowed exceptions. A healthy run has none.
class Problems {
public:
    /// Logs and records the text, once however often it comes. Any thread may call it.
    static void Report(std::string text);
    /// `kind` is "string", "colour", "sprite", "sound", "glyph" or "template".
    static void ReportMissing(std::string_view kind, std::string_view name);
    /// Reports the exception being handled.
    static void ReportCurrentException();

    static std::vector<std::string> All();
    static void Clear();
};

/// Runs the function; an exception that escapes it is reported and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Problems::ReportCurrentException();
    }
}

}  // namespace veltrix::engine
