#pragma once

#include <vector>

#include "engine/text/TextContent.h"

namespace veltrix::engine {

/// One line's characters, measured at the content's base size.
struct LineRange {
    int first = 0;
    /// Where the trailing blanks and the line feed begin.
    int inkEnd = 0;
    int end = 0;
    float width = 0;
    /// The largest font size on the line.
    float size = 0;
    bool endsParagraph = false;
    /// The line ends inside a word that is too long for any line.
    bool splitsWord = false;
    bool hasEllipsis = false;
};

/// At least one line; a final line feed opens an empty one.
std::vector<LineRange> BreakLines(const TextContent& content, float width);

/// Drops characters from the end until the line fits, with the content's ellipsis if it has one.
void CutLine(const TextContent& content, LineRange& line, float width);

}  // namespace veltrix::engine
