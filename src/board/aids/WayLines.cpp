/*
 * Turns the preview segments of a way into line models in board-local coordinates, and adds them
 * to or removes them from the shared line view. The models are kept after Show because Remove
 * needs the same pointers.
 */
#include "board/aids/WayLines.h"

#include <utility>

#include "board/setup/BoardLevel.h"
#include "levels/rules/GameBoardHelper.h"

namespace veltrix::board {

void WayLines::Add(levels::Ray start, Color color) {
    const BoardField& field = _level.field;
    const float width = _level.views.arrows->LineWidth();
    for (const levels::PreviewSegment& segment : levels::BuildPreviewSegments(field.State(), start)) {
        _lines.push_back(std::make_shared<board_view::LineModel>(field.GridToLocal(segment.from),
                                                                 field.GridToLocal(segment.to), width, color));
    }
}

void WayLines::Show() const {
    for (const board_view::LineModelPtr& line : _lines) _level.views.lines->AddLine(line);
}

void WayLines::Remove() {
    // The list is emptied as it is read, so a second Remove has nothing to take off.
    for (const board_view::LineModelPtr& line : std::exchange(_lines, {})) _level.views.lines->RemoveLine(line);
}

}  // namespace veltrix::board
