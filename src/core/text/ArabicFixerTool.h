#pragma once

#include <string>
#include <string_view>

namespace veltrix::core {

struct ShapingOptions {
    /// Keeps the diacritics.
    bool showTashkeel = false;
    /// Kept diacritics still follow their letter in a reversed line, so that they are drawn on it.
    bool combineTashkeel = true;
    /// Writes digits as U+0660 to U+0669.
    bool useHinduNumbers = true;
    /// Gives visual order, for a renderer that draws left to right. Latin and digit runs keep their reading order.
    bool needReverse = true;
    /// Leaves each "{...}" whole, so that it can be filled in afterwards.
    bool keepPlaceholders = false;
};

/// The one Arabic shaper: contextual letter forms, lam-alef ligatures and visual order. It holds no state.
class ArabicFixerTool {
public:
    static std::string FixLine(std::string_view line, const ShapingOptions& options);
    /// Shapes each line on its own; the lines keep their order.
    static std::string FixLines(std::string_view text, const ShapingOptions& options);
};

}  // namespace veltrix::core
