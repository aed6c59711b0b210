#pragma once

#include <string>
#include <string_view>

namespace veltrix::core {

/// Prepares Arabic text for a renderer that draws left to right and joins nothing. Main thread only.
class ArabicSupport {
public:
    /// Shapes and reverses each line; placeholders such as "{0}" stay whole.
    static std::string Fix(std::string_view text) { return Fix(text, false, true); }
    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    /// `combineTashkeel` stays set for later calls.
    static std::string Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
    /// Without `rtl`, for a left-to-right sentence: only its runs of Arabic words are shaped.
    static std::string Fix(std::string_view text, bool rtl);
    /// Without regard for placeholders.
    static std::string FixCleanText(std::string_view text, bool showTashkeel, bool useHinduNumbers);
};

}  // namespace veltrix::core
