/*
 * Converts caret indices to points and back, the way back by trying CaretPosition for the indices
 * of the nearest line.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace veltrix::engine {

Vec2 TextLayout::CaretPosition(int index) const {
    if (lines.empty()) return bounds.Center();
    index = std::max(index, 0);
    if (index < static_cast<int>(characters.size())) {
        // The caret stands on the side reading starts from, which is the right edge for a
        // character that runs from the right.
        const CharacterBox& box = characters[index];
        return {box.rightToLeft ? box.right : box.left, lines[box.line].baseline};
    }
    const TextLine& line = lines.back();
    // An empty last line has no box of its own; the last box belongs to an earlier line.
    if (line.characterCount == 0) return {line.left, line.baseline};
    const CharacterBox& last = characters.back();
    return {last.rightToLeft ? last.left : last.right, line.baseline};
}

int TextLayout::CaretIndexAt(Vec2 point) const {
    if (lines.empty()) return 0;
    // Lines compare by their vertical middle: baseline 10, ascent 8 and height 12 give a top of 18
    // and a middle of 12.
    const auto line = std::ranges::min_element(lines, {}, [&](const TextLine& candidate) {
        return std::abs(candidate.baseline + candidate.ascent - candidate.height / 2 - point.y);
    });
    // The caret after a line's last character belongs to the next line.
    const int end = line->firstCharacter + line->characterCount + (line + 1 == lines.end() ? 1 : 0);
    const auto distance = [&](int index) { return std::abs(CaretPosition(index).x - point.x); };
    int nearest = line->firstCharacter;
    for (int index = nearest + 1; index < end; ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

}  // namespace veltrix::engine
