#pragma once

#include <string>
#include <string_view>

namespace veltrix::localization {

/// Joins Arabic letters. For a label, `ShowText` (Localized.h) does this and more.
struct ArabicFixer {
    /// With `needReverse`, each line comes in visual order, for a label whose right-to-left flag is off.
    /// `preserveTags` keeps rich-text tags around their words, but never shows diacritics or Eastern digits.
    static std::string Fix(std::string_view str, bool showTashkeel = false, bool useHinduNumbers = true,
                           bool needReverse = true, bool preserveTags = false);
};

}  // namespace veltrix::localization
