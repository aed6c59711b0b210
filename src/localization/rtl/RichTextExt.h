#pragma once

#include "engine/base/Namespace.h"
#include "engine/ui/graphics/Label.h"
#include "localization/rtl/ArabicTaggedString.h"

namespace veltrix::localization {

/// Text in visual order wraps with its end on the first line; these break it and turn the lines round. They tell
/// whether they gave the label a new text. A label whose right-to-left flag is on wraps correctly, and is left alone.
struct RichTextExt {
    /// For text without tags. An empty `text` stands for the label's own.
    static bool FixArabicLines(Label* textField, bool isFixArabic = true, std::string text = {});
    /// `taggedString` must have had its `ApplyAndSplitLtr`; null stands for the label's own text.
    static bool FixArabicLinesTagged(Label* textField, const ArabicTaggedString* taggedString);
};

}  // namespace veltrix::localization
